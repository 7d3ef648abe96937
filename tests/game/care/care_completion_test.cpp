#include "care_fixture.h"

namespace test {
namespace {

class CareCompletionTest : public CareFixture {
protected:
    void allButCream() {
        leftEye();
        seconds(3.2);
        rightEye();
        seconds(3.2);
        tissueOnNose();
        seconds(1.3);
        touchEnded({397, 626});
        thermometerOnHead();
        seconds(2.5);
        iceBagOnHead();
        seconds(2.5);
    }
    int completlevel() const { return int(settings.values.at("Completlevel")); }
};

TEST_F(CareCompletionTest, WithTheCreamLastThePhaseCompletesTwoSecondsAfterTheFourthTap) {
    build();
    allButCream();
    for (int n = 1; n <= 3; ++n) {
        creamSpot(n);
        seconds(2.2);
    }
    EXPECT_EQ(percent(), 80.0f);
    creamSpot(4);
    EXPECT_EQ(percent(), 100.0f);
    frames(framesOf(2.0) - 3);
    EXPECT_EQ(completlevel(), 3);
    EXPECT_FALSE(care->progress.fullMark()->isVisible());
    frames(4);
    EXPECT_EQ(completlevel(), 4);
    EXPECT_TRUE(care->progress.fullMark()->isVisible());
    seconds(0.2);
    EXPECT_TRUE(care->settings.isOpen());
}

TEST_F(CareCompletionTest, ABarOpenedBeforeCompletionStaysOpen) {
    build();
    tap({680, 950});
    seconds(1.5);
    ASSERT_TRUE(care->settings.isOpen());
    allButCream();
    for (int n = 1; n <= 4; ++n) {
        creamSpot(n);
        seconds(2.2);
    }
    EXPECT_EQ(completlevel(), 4);
    seconds(1.0);
    EXPECT_TRUE(care->settings.isOpen());
}

TEST_F(CareCompletionTest, AStoredFourIsLeftAsItIs) {
    settings.values["Completlevel"] = 4;
    build();
    allButCream();
    for (int n = 1; n <= 4; ++n) {
        creamSpot(n);
        seconds(2.2);
    }
    EXPECT_EQ(percent(), 100.0f);
    EXPECT_EQ(completlevel(), 4);
    EXPECT_TRUE(care->progress.fullMark()->isVisible());
}

}  // namespace
}  // namespace test
