/*
 * Plays the baby frame by frame and checks how its timed motions share the same sprites:
 * breathing, the first blink, the faces, the random cycle and the gaze that follows a finger. Each
 * test builds a baby, advances by counted frames and reads positions, scales, pictures, action
 * counts or log lines. Timing matters throughout, because the random cycle, first due 5 s after a
 * care build, stops the parts and sends them to rest. Mother 4's baby serves where the first blink
 * would disturb the parts under test.
 */
#include <cmath>
#include <string>

#include "baby_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using game::baby_character;
using game::BabyScene;

// Within a frame's motion of the slowest breath.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.2f);
    EXPECT_NEAR(actual.y, expected.y, 0.2f);
}

// The part is a pointer to member, so one table can name fields of the baby and apply them with
// baby->*. No exhale scale is stored because each listed part returns to 1.0.
struct BreathCase {
    game::BabyPart baby_character::*part;
    Vec2 inhale;
    float inhaleScale;
    Vec2 exhale;
};

// The parts that no first blink stops, before the first random expression at 5 s.
TEST_F(BabyFixture, ACareBreathTakesFiveSecondsUpAndBack) {
    build(4);
    const BreathCase cases[] = {
        {&baby_character::body, {394, 544}, 1.01f, {394, 540}},
        {&baby_character::leftLeg, {300, 391}, 1.01f, {300, 382}},
        {&baby_character::diaper, {397, 438}, 1.01f, {397, 429}},
        {&baby_character::firstSkinSpot, {454, 521}, 1.01f, {454, 515}},
        {&baby_character::leftSoreEye, {346, 745}, 1.1f, {346, 738}},
        {&baby_character::rightEyeAnimation, {454, 745}, 1.01f, {454, 739}},
    };
    // Just past 2 s the inhale is at its top: the body has risen from 540 to 544 and its scale
    // from 1.0 to 1.01.
    frames(2 + framesOf(2.0));
    for (const BreathCase& c : cases) {
        expectNear(at(baby->*c.part), c.inhale);
        EXPECT_NEAR((baby->*c.part).sprite->scaleX(), c.inhaleScale, 2e-3f);
    }
    // With the 2 s and 2 frames already run, this stops one frame short of 5 s, the last moment at
    // which the breath can be read undisturbed.
    frames(framesOf(3.0) - 3);  // the random cycle takes over at 5 s
    for (const BreathCase& c : cases) {
        expectNear(at(baby->*c.part), c.exhale);
        EXPECT_NEAR((baby->*c.part).sprite->scaleX(), 1.0f, 1e-3f);
    }
    // The mucus does not breathe.
    EXPECT_EQ(at(baby->firstMucus), (Vec2{393, 679}));
}

// The inhale scales to a fixed 1.01, not by a factor, so eye whites built at 1.05 get smaller
// while they rise.
TEST_F(BabyFixture, DeliveryEyeWhitesShrinkFromTheirBuildScaleWithTheFirstInhale) {
    build(4, BabyScene::delivery);
    frames(2 + framesOf(2.0));
    EXPECT_NEAR(baby->leftEyeWhite.sprite->scaleX(), 1.01f, 1e-3f);
    expectNear(at(baby->leftEyeWhite), {347, 745});
}

struct BlinkCase {
    int lady;
    bool blinks;
};

void PrintTo(const BlinkCase& c, std::ostream* out) { *out << "mother " << c.lady << (c.blinks ? ", blinks" : ""); }

class FirstBlinkTest : public BabyFixture, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(FirstBlinkTest, BabiesOneToThreeBlinkAtTheBuildAndFourDoesNot) {
    build(GetParam().lady);
    frames(1 + framesOf(0.03 * 9));  // ten frames in
    const std::string shown = baby->leftEyeAnimation.sprite->pictureFile();
    // One comparison serves both outcomes: the tenth picture must show for mothers 1 to 3 and must
    // not for mother 4. The picture found is printed on failure.
    EXPECT_EQ(shown == "char1b_eye_ani_L_10.png", GetParam().blinks) << shown;
    // At about 1.41 s the blink is over, so picture 1 is expected whether or not the baby blinked.
    frames(framesOf(1.14));
    EXPECT_EQ(baby->leftEyeAnimation.sprite->pictureFile(), "char1b_eye_ani_L_1.png");
    EXPECT_EQ(baby->rightEyeAnimation.sprite->pictureFile(), "char1b_eye_ani_R_1.png");
}

INSTANTIATE_TEST_SUITE_P(Mothers, FirstBlinkTest,
                         ::testing::Values(BlinkCase{1, true}, BlinkCase{2, true}, BlinkCase{3, true},
                                           BlinkCase{4, false}));

// Frames 3, 5, 1 at 0.75 s: the last shows from 1.5 s until the end at 2.25 s.
TEST_F(BabyFixture, TheBlinksEyebrowFramesTakeTwoAndAQuarterSeconds) {
    build(1);
    // 1.0 s falls in the second slot, 0.75 to 1.5 s; the later steps reach 1.6 s, in the third,
    // and 2.3 s, just past the end.
    frames(framesOf(1.0));
    EXPECT_EQ(baby->rightEyebrow.sprite->pictureFile(), "char1b_eyebrow_R_5.png");
    frames(framesOf(0.6));
    EXPECT_EQ(baby->rightEyebrow.sprite->pictureFile(), "char1b_eyebrow_R_1.png");
    frames(framesOf(0.7));
    EXPECT_EQ(baby->rightEyebrow.sprite->numberOfRunningActions(), 1u);  // only its breath is left
    EXPECT_EQ(baby->rightEyebrow.sprite->pictureFile(), "char1b_eyebrow_R_1.png");
    // The brows do not end alike: the left one stays on picture 5, the right one on picture 1.
    EXPECT_EQ(baby->leftEyebrow.sprite->pictureFile(), "char1b_eyebrow_L_5.png");
}

// Happy, sad, blink in one frame, as the care treatments end.
TEST_F(BabyFixture, TheCombinedFaceKeepsTheEyeballsLowAndTheSoreEyesStill) {
    build(4);
    seconds(1.0);
    // The order is part of the case: the blink comes last, yet the eyeballs stay 3 below rest,
    // where the sad face put them.
    baby->HappyExpression();
    baby->SadExpression();
    baby->BlinkingEyeExpression();
    frames(1);
    expectNear(at(baby->leftEyeball), baby->leftEyeball.rest - Vec2{0, 3});
    EXPECT_EQ(baby->leftSoreEye.sprite->numberOfRunningActions(), 0u);
    // Faces add their brow actions to those already running instead of replacing them, so three
    // calls and the breath make 4.
    EXPECT_EQ(baby->leftEyebrow.sprite->numberOfRunningActions(), 4u);  // breath and three faces
}

TEST_F(BabyFixture, TheRandomCycleRunsEveryFiveSecondsInTheCareAndEveryThreeInTheDelivery) {
    std::string log;
    onLog([&](std::string_view text) {
        if (text == "random called....") log += "R";
    });
    // The log sink is in place before the build, so the count covers the baby's whole life.
    build(4);
    frames(framesOf(5.0) - 1);
    EXPECT_EQ(log, "");
    frames(1);
    EXPECT_EQ(log, "R");
    frames(framesOf(5.0));
    EXPECT_EQ(log, "RR");

    log.clear();
    build(4, BabyScene::delivery);
    // Nine seconds take in the calls at 3, 6 and 9 s. A call from the care baby built before would
    // add a fourth R.
    frames(framesOf(9.0));
    EXPECT_EQ(log, "RRR");
}

TEST_F(BabyFixture, TheRandomCycleStopsThePartsAndSendsThemToRest) {
    build(4);
    // One second after the first random call is the shortest time in which breathing resumes, so
    // the parts are still at rest whichever face was drawn.
    frames(framesOf(5.0) + framesOf(1.0));
    expectNear(at(baby->body), baby->body.rest);
    expectNear(at(baby->firstSkinSpot), baby->firstSkinSpot.rest);
}

TEST_F(BabyFixture, TheEyeballsFollowTheFingerAndTheFeaturesLeanAway) {
    build(4);
    // Level with the eyeballs at y 738, so they move only sideways: 0.7% of the 344 points towards
    // the finger, to about 341.6. The face moves 0.5% of its distance the other way, from x 395 to
    // about 397.
    const Vec2 p{0, 738};
    baby->fun_eyeRotateInit(p);
    baby->fun_faceRotateStart(p);
    expectNear(at(baby->leftEyeball), {344 - 0.007f * 344, 738});
    expectNear(at(baby->face), {395 + 0.005f * 395, 721 + 0.005f * (721 - 738)});
    expectNear(at(baby->firstMucus), {393 + 0.005f * 393, 679 + 0.005f * (679 - 738)});
    EXPECT_EQ(at(baby->body), baby->body.rest);  // stopped where it was: the build frame
    EXPECT_EQ(at(baby->firstSkinSpot), baby->firstSkinSpot.rest);
    // Following the finger also takes the random cycle off the schedule, so no face can interrupt
    // the gaze.
    EXPECT_FALSE(baby->isScheduled<&baby_character::RandomExpression>());

    baby->fun_eyeRotateStop();
    baby->fun_faceRotateStop();
    frames(1 + framesOf(1.0));
    expectNear(at(baby->leftEyeball), baby->leftEyeball.rest);
    expectNear(at(baby->face), baby->face.rest);
    EXPECT_NE(at(baby->nose), baby->nose.rest);  // waits for the next breath or face
}

// Every gaze stop re-arms the 5-s period, so a finger kept moving holds the cycle off.
TEST_F(BabyFixture, AFingerKeptMovingHoldsTheCareCycleOff) {
    int randoms = 0;
    onLog([&](std::string_view text) { randoms += text == "random called...."; });
    build(4);
    // Twelve seconds at 60 frames each is more than two full periods, so a cycle that was not held
    // off would show up in the count.
    for (int i = 0; i < 12 * 60; ++i) {
        baby->fun_eyeRotateInit({400, 800});
        baby->fun_faceRotateStart({400, 800});
        baby->fun_faceRotateStop();
        frames(1);
    }
    EXPECT_EQ(randoms, 0);
}

TEST_F(BabyFixture, OpenEyesSwapsThePictureAndLetsARunningBlinkGoOn) {
    build(1);
    frames(5);
    baby->openEyes();
    EXPECT_EQ(baby->leftEyeAnimation.sprite->pictureFile(), "char1b_eye_ani_L_1.png");
    // openEyes stops nothing: the picture is set once, and the action still running is free to
    // change it again.
    EXPECT_EQ(baby->leftEyeAnimation.sprite->numberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace test
