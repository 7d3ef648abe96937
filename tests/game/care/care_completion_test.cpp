/*
 * Gives the baby all five treatments in different orders and checks what follows once the bar
 * reaches 100: the stored level goes from 3 to 4, the full mark shows and the settings bar is
 * open. The first class keeps the cream for last, so that a test can count frames from the fourth
 * tap; the parameterized one plays whole orders and then looks at the baby. build() has to come
 * before the treatments, since it makes the care and the baby that the checks read.
 */
#include <ostream>
#include <string>
#include <vector>

#include "care_fixture.h"

namespace test {
namespace {

class CareCompletionTest : public CareFixture {
protected:
    // Four treatments at 20 each bring the bar to 80. Each wait outlasts the ending before it: the
    // dropper icon is back only after the left drop's ending, and the tissue counts at a release
    // that follows its own ending.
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
    // Three treated spots add nothing yet, because the cream's 20 comes as a whole at the fourth
    // tap.
    EXPECT_EQ(percent(), 80.0f);
    creamSpot(4);
    EXPECT_EQ(percent(), 100.0f);
    // The two checks bracket the two seconds: three frames short the level is still 3, and four
    // frames later, one past the mark, it is 4.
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
    // Completion opens the bar by itself, so this wait would reveal a toggle that closed the open
    // one.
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

enum class Treatment { Eyes, Tissue, Cream, Thermometer, IceBag };

struct OrderCase {
    const char* name;
    std::vector<Treatment> order;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OrderCase.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class CareCompletionOrder : public CareFixture, public testing::WithParamInterface<OrderCase> {
protected:
    // The treatment and the wait past its ending.
    static void give(Treatment t) {
        switch (t) {
        case Treatment::Eyes:
            leftEye();
            seconds(3.2);
            rightEye();
            seconds(3.2);
            break;
        case Treatment::Tissue:
            tissueOnNose();
            seconds(1.3);
            touchEnded({397, 626});
            break;
        case Treatment::Cream:
            for (int n = 1; n <= 4; ++n) {
                creamSpot(n);
                seconds(2.2);
            }
            break;
        case Treatment::Thermometer:
            thermometerOnHead();
            seconds(2.5);
            break;
        case Treatment::IceBag:
            iceBagOnHead();
            seconds(2.5);
            break;
        }
    }
};

// Whatever comes last, the completed baby smiles and breathes: the last ending's celebration
// comes before the completion, not after it.
TEST_P(CareCompletionOrder, TheCompletedBabySmilesAndBreathes) {
    build();
    for (Treatment t : GetParam().order) give(t);
    // With the tissue last, no wait follows the release, so the level must already be stored when
    // touchEnded returns.
    ASSERT_EQ(int(settings.values.at("Completlevel")), 4);
    EXPECT_EQ(baby->lips.sprite->pictureFile(), "char1b_lips_17.png");
    for (game::BabyPart* part : {&baby->lips, &baby->nose, &baby->face})
        EXPECT_EQ(part->sprite->numberOfRunningActions(), 1u) << "its breath alone";
}

using enum Treatment;
INSTANTIATE_TEST_SUITE_P(Orders, CareCompletionOrder,
                         testing::Values(OrderCase{"CreamLast", {Eyes, Tissue, Thermometer, IceBag, Cream}},
                                         OrderCase{"IceBagLast", {Cream, Eyes, Tissue, Thermometer, IceBag}},
                                         OrderCase{"EyeDropsLast", {Thermometer, IceBag, Cream, Tissue, Eyes}},
                                         OrderCase{"TissueLast", {Eyes, Cream, Thermometer, IceBag, Tissue}}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
