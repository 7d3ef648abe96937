/*
 * Follows the mother's breathing frame by frame through the height and scale of her layers. A
 * callback every three seconds starts a breath if the normal face is on, and the layers first move
 * in the frame after it. Each test starts from a mother built at frame 0, so frame counts are also
 * times since the build.
 */
#include <algorithm>

#include "mom_fixture.h"

namespace test {
namespace {

class MomBreathingTest : public MomFixture {
protected:
    void SetUp() override {
        MomFixture::SetUp();
        build(1);
    }
    float rise() const { return mom->bodyLayer->position().y; }
};

TEST_F(MomBreathingTest, TheFirstBreathStartsThreeSecondsAfterTheBuild) {
    frames(180);  // the callback fires in this frame; its actions move from the next
    EXPECT_EQ(rise(), 0.0f);
    EXPECT_EQ(mom->bodyLayer->scaleX(), 1.0f);
    frames(1);
    for (const engine::Layer* layer : {mom->bodyLayer, mom->headLayer, mom->featuresLayer}) {
        EXPECT_GT(layer->position().y, 0.0f);
        EXPECT_GT(layer->scaleX(), 1.0f);
    }
}

// Every restart cuts the exhale after 1 s: the layers settle between 2 and 3 points up.
TEST_F(MomBreathingTest, SteadyBreathingRisesBetweenTwoAndThreePoints) {
    // The first breath starts from 0 and would pull the minimum down, so sampling waits until 9 s
    // and then covers two whole three-second periods. Scale follows height: 3 points go with 1.01,
    // and 2 points with two thirds of that growth, 1.00667.
    seconds(9.0);
    float low = 100, high = -100, lowScale = 100, highScale = -100;
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        low = std::min(low, rise());
        high = std::max(high, rise());
        lowScale = std::min(lowScale, mom->headLayer->scaleY());
        highScale = std::max(highScale, mom->headLayer->scaleY());
        EXPECT_EQ(mom->bodyLayer->position().x, 0.0f);
    }
    EXPECT_NEAR(low, 2.0f, 0.06f);
    EXPECT_NEAR(high, 3.0f, 0.06f);
    EXPECT_NEAR(lowScale, 1.00667f, 0.0002f);
    EXPECT_NEAR(highScale, 1.01f, 0.0002f);
}

TEST_F(MomBreathingTest, WithoutTheNormalFaceTheCallbackDoesNothingAndBreathingResumesWithinThreeSeconds) {
    mom->isNormalExpression = false;
    // The callbacks at 3 s and 6 s have both passed by now without starting an action.
    seconds(7.0);
    EXPECT_EQ(rise(), 0.0f);
    EXPECT_EQ(mom->bodyLayer->numberOfRunningActions(), 0u);

    mom->isNormalExpression = true;  // the next callback is due at 9.0 s
    seconds(2.0);
    EXPECT_EQ(rise(), 0.0f);
    frames(1);
    EXPECT_GT(rise(), 0.0f);
}

TEST_F(MomBreathingTest, CallingItDirectlyBreathesAtOnce) {
    mom->Character_Breathing();
    frames(1);
    EXPECT_GT(rise(), 0.0f);
}

}  // namespace
}  // namespace test
