#include "care_fixture.h"

namespace test {
namespace {

using game::care::Tool;

TEST_F(CareFixture, TheCryingAndTheTearsStopAtTheLeftDropsEnding) {
    build();
    seconds(4.5);  // one cry
    leftEye();
    seconds(2.9);
    const int cries = plays("BABY CRY NEW.mp3");
    EXPECT_EQ(cries, 2);
    EXPECT_TRUE(baby->tears[0]->isVisible());
    seconds(0.2);
    EXPECT_FALSE(baby->tears[0]->isVisible());
    EXPECT_FALSE(baby->tears[1]->isVisible());
    seconds(10);
    EXPECT_EQ(plays("BABY CRY NEW.mp3"), cries);
}

TEST_F(CareFixture, TheLeftEndingCountsNothingAndTheRightEndingTakesTheEyeStep) {
    build();
    leftEye();
    EXPECT_EQ(baby->leftSoreEye.sprite->opacity(), 170);
    seconds(3.2);
    EXPECT_FALSE(baby->leftSoreEye.sprite->isVisible());
    EXPECT_EQ(percent(), 0.0f);
    EXPECT_EQ(care->icon(Tool::Dropper)->opacity(), 255);

    rightEye();
    EXPECT_EQ(baby->rightSoreEye.sprite->opacity(), 180);
    seconds(3.2);
    EXPECT_EQ(percent(), 20.0f);
    EXPECT_EQ(care->icon(Tool::Dropper)->opacity(), 150);
    EXPECT_EQ(baby->rightSoreEye.sprite->opacity(), 0);
}

// Until the left drop's ending the dropper icon is at scale 0, not out: a drag from its very
// point picks nothing up, so no right drop can come before that ending.
TEST_F(CareFixture, UntilTheLeftDropsEndingTheDropperIconIsNotOut) {
    build();
    leftEye();
    ASSERT_EQ(care->icon(Tool::Dropper)->scaleX(), 0.0f);
    rightEye();
    EXPECT_EQ(plays("eye drop.mp3"), 1);
    seconds(3.2);
    EXPECT_EQ(percent(), 0.0f);
    rightEye();
    EXPECT_EQ(plays("eye drop.mp3"), 2);
    seconds(3.2);
    EXPECT_EQ(percent(), 20.0f);
}

// The eyes' tap areas wait at scale 0 until the dropper arrives.
TEST_F(CareFixture, AnExactTapAtAnEyeWithNoDropperInHandGivesNoDrop) {
    build();
    for (const auto& eye : game::care::kEyes) {
        tap(eye.hitAreaAt);
        seconds(3.2);
    }
    EXPECT_EQ(plays("eye drop.mp3"), 0);
    EXPECT_EQ(percent(), 0.0f);
    EXPECT_EQ(care->icon(Tool::Dropper)->opacity(), 255);
}

TEST_F(CareFixture, TheDropperDoesNotArriveAtTheRightEyeFirst) {
    build();
    drag({128, 161}, {457, 717});
    EXPECT_EQ(care->eyeTargets[1]->scaleX(), 0.0f);
    EXPECT_FALSE(care->inUse(Tool::Dropper)->isVisible()) << "sent back at the release";
    EXPECT_EQ(care->inUse(Tool::Dropper)->position(), (engine::Vec2{127, 216}));
    EXPECT_EQ(care->icon(Tool::Dropper)->opacity(), 255);
}

TEST_F(CareFixture, EachEyesFirstDropPlaysTheDropSoundAndTheSqueezesEndDifferently) {
    build();
    leftEye();
    tap({342, 824});  // a second drop into the same eye
    seconds(1.5);
    EXPECT_EQ(care->inUse(Tool::Dropper)->pictureFile(), "Eye_Deoper_Use_1.png");
    EXPECT_EQ(plays("eye drop.mp3"), 1);
    seconds(2.0);
    rightEye();
    seconds(1.5);
    EXPECT_EQ(care->inUse(Tool::Dropper)->pictureFile(), "Eye_Deoper_Use_5.png");
    EXPECT_EQ(plays("eye drop.mp3"), 2);
}

// Clearing the eye-drop token at a thermometer ending would leave the eyes uncounted for good.
TEST_F(CareFixture, AThermometerEndingDuringTheRightDropKeepsTheEyeTreatment) {
    build();
    leftEye();
    seconds(3.2);
    thermometerOnHead();
    rightEye();  // the thermometer ends during this drop's 3 s
    EXPECT_EQ(percent(), 0.0f);
    seconds(1.5);
    EXPECT_EQ(percent(), 20.0f);
    seconds(1.7);
    EXPECT_EQ(percent(), 40.0f);
}

TEST_F(CareFixture, APickUpWithinTheRearmTimePlaysThePromptOnce) {
    build();
    drag({128, 161}, {200, 300}, 0.2);
    drag({128, 161}, {200, 300}, 0.2);
    seconds(0.5);
    EXPECT_EQ(plays("put some eye drops.mp3"), 1);
    seconds(2.5);
    drag({128, 161}, {200, 300}, 0.2);
    seconds(0.5);
    EXPECT_EQ(plays("put some eye drops.mp3"), 2);
}

}  // namespace
}  // namespace test
