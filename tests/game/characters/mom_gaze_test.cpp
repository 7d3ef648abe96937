/*
 * Checks how a mother's face answers a finger: a move shifts eyes, features and outline by small
 * fractions of the distance, and a lift sends them back and restarts the breathing period. Each
 * test starts from mother 1 at frame 100, sends touches, then steps the clock to the frame just
 * before and the frame on which a change is due. Times are counted in frames, 60 to the second.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "mom_fixture.h"

namespace test {
namespace {

using engine::Vec2;

// Compares each axis on its own with a tolerance of 0.001, since the expected points come from
// float products that need not match to the last bit.
MATCHER_P(Near, expected, "") { return std::abs(arg.x - expected.x) < 1e-3f && std::abs(arg.y - expected.y) < 1e-3f; }

class MomGazeTest : public MomFixture {
protected:
    void SetUp() override {
        MomFixture::SetUp();
        build(1);
        frames(100);  // before the first breath, due at frame 180
    }
    // Lies right of and below the rest places of the eyeballs, face and ears, so a wrong sign
    // shows on both axes.
    static constexpr Vec2 finger{600, 300};
};

TEST_F(MomGazeTest, AMovingFingerDrawsTheEyesAndFeaturesTowardItAndTheOutlineAway) {
    touchBegan({200, 900});
    EXPECT_EQ(mom->touchPoint, (Vec2{200, 900}));
    EXPECT_EQ(mom->leftEyeball->position(), mom->leftEyeballRest);

    // For the left eyeball at rest at (347, 766) the finger is (253, -466) away, and 0.006 of that
    // moves it to about (348.518, 763.204). The face, at rest at (390, 771), goes the other way by
    // 0.0005, to about (389.895, 771.236).
    touchMoved(finger);
    const game::mom_character& m = *mom;
    EXPECT_EQ(m.touchPoint, finger);
    EXPECT_THAT(m.leftEyeball->position(), Near(m.leftEyeballRest + (finger - m.leftEyeballRest) * 0.006f));
    EXPECT_THAT(m.rightEyeball->position(), Near(m.rightEyeballRest + (finger - m.rightEyeballRest) * 0.006f));
    EXPECT_THAT(m.featuresLayer->position(), Near(finger * 0.001f));
    EXPECT_THAT(m.face->position(), Near(m.faceRest - (finger - m.faceRest) * 0.0005f));
    EXPECT_THAT(m.leftEar->position(), Near(m.leftEarRest - (finger - m.leftEarRest) * 0.002f));
    EXPECT_THAT(m.rightEar->position(), Near(m.rightEarRest - (finger - m.rightEarRest) * 0.002f));

    // Held still, nothing glides away under the finger.
    frames(30);
    EXPECT_THAT(m.featuresLayer->position(), Near(finger * 0.001f));
    EXPECT_THAT(m.leftEyeball->position(), Near(m.leftEyeballRest + (finger - m.leftEyeballRest) * 0.006f));
}

TEST_F(MomGazeTest, LiftingTheFingerBringsEyesBackInAFifthFaceInASecondAndBreathingThreeSecondsLater) {
    touchBegan(finger);
    touchMoved(finger);
    // Taken before the lift, to show later that the ears are still shifted when the face is back.
    const Vec2 shiftedEar = mom->leftEar->position();
    touchEnded(finger);

    // A fifth of a second is 12 frames: after 11 the eyeball is still away, and on the 12th it
    // must be exactly at rest, as the comparison has no tolerance.
    frames(11);
    EXPECT_NE(mom->leftEyeball->position(), mom->leftEyeballRest);
    frames(1);
    EXPECT_EQ(mom->leftEyeball->position(), mom->leftEyeballRest);
    EXPECT_EQ(mom->rightEyeball->position(), mom->rightEyeballRest);

    // 12 + 47 = 59 frames since the lift, one short of the second the face takes.
    frames(47);
    EXPECT_NE(mom->face->position(), mom->faceRest);
    frames(1);
    EXPECT_EQ(mom->face->position(), mom->faceRest);
    EXPECT_EQ(mom->featuresLayer->position(), mom->featuresLayerRest);
    EXPECT_EQ(mom->leftEar->position(), shiftedEar);  // the next face returns the ears

    // The old 3-s period (due at frame 180) is replaced by one counted from the lift.
    frames(120);
    // 60 + 120 = 180 frames since the lift, which came at frame 100. The body is still at 0 here,
    // and its first offset shows one frame later.
    EXPECT_EQ(mom->bodyLayer->position().y, 0.0f);
    frames(1);
    EXPECT_GT(mom->bodyLayer->position().y, 0.0f);
}

TEST_F(MomGazeTest, ATapWithoutMovingOnlyRecordsThePointAndRestartsTheBreathingPeriod) {
    tap({50, 60});
    EXPECT_EQ(mom->touchPoint, (Vec2{50, 60}));
    EXPECT_EQ(mom->leftEyeball->position(), mom->leftEyeballRest);
    EXPECT_EQ(mom->face->position(), mom->faceRest);
    frames(180);
    EXPECT_EQ(mom->bodyLayer->position().y, 0.0f);
    frames(1);
    EXPECT_GT(mom->bodyLayer->position().y, 0.0f);
}

}  // namespace
}  // namespace test
