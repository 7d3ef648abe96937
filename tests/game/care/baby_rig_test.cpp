/*
 * Checks what a baby is made of straight after the build: the pictures, rest points, scales and
 * draw order of its parts, and how they depend on the mother's number and on the scene, care or
 * delivery. The fixture builds in two steps, baby_set and then buildVariant, which takes the
 * mother's number. A null sprite means that this baby lacks the part, and the faces and the gaze
 * must cope with that. The last case compares the cry in the two scenes.
 */
#include <string>

#include "baby_fixture.h"

namespace test {
namespace {

using game::BabyScene;

struct MotherCase {
    int lady;
    const char* leftEyeball;
    const char* rightEyeball;
    const char* hair;
};

void PrintTo(const MotherCase& c, std::ostream* out) { *out << "mother " << c.lady; }

class BabyPartsTest : public BabyFixture, public ::testing::WithParamInterface<MotherCase> {};

TEST_P(BabyPartsTest, EachMotherHasHerBabysEyeballsAndHairOverTheOtherParts) {
    const MotherCase& c = GetParam();
    build(c.lady);
    EXPECT_EQ(baby->leftEyeball.sprite->pictureFile(), c.leftEyeball);
    EXPECT_EQ(baby->rightEyeball.sprite->pictureFile(), c.rightEyeball);
    EXPECT_EQ(baby->hair.sprite->pictureFile(), c.hair);
    // The rest points are the same for all four mothers; only the pictures differ.
    EXPECT_EQ(baby->leftEyeball.rest, (engine::Vec2{344, 738}));
    EXPECT_EQ(baby->hair.rest, (engine::Vec2{401, 846}));
    // Created last at z 0: over the face, under the eye-animation sprites at z 2.
    const auto& children = host->children();
    // The sprites are children of the host layer, not of the baby, so the host's list shows their
    // order. A node that is not in it gets the list's size, one past the last index, so a lost
    // eyeball still fails the second check below.
    auto index = [&](const engine::Node* n) {
        // The index is a std::size_t to match children.size(), as both returns of the lambda must
        // deduce the same type.
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == n) return i;
        return children.size();
    };
    EXPECT_GT(index(baby->leftEyeball.sprite), index(baby->fourthSkinSpot.sprite));
    // Holds although the eyeball was added later, because the list is ordered by z first and by
    // time of adding only within one z.
    EXPECT_LT(index(baby->leftEyeball.sprite), index(baby->leftEyeAnimation.sprite));
}

INSTANTIATE_TEST_SUITE_P(
    Mothers, BabyPartsTest,
    ::testing::Values(MotherCase{1, "char1_eyeball_Lb.png", "char1_eyeball_Rb.png", "char1_hair1.png"},
                      MotherCase{2, "char1_eyeball_Lbaby2.png", "char1_eyeball_Rbaby2.png", "char1_hairbaby2_old.png"},
                      MotherCase{3, "char1_eyeball_Lbaby3.png", "char1_eyeball_Rbaby3.png", "char1_hairbaby3_old.png"},
                      MotherCase{4, "char1_eyeball_Lbaby4.png", "char1_eyeball_Rbaby4.png",
                                 "char1_hairbaby4_old.png"}));

// The scenes differ in parts as well as in values: the delivery has the cord piece but no sore
// eyes or mucus, and the care has no cord piece. Some values are a single point apart, as the
// right eye animation at y 739 and 738.
TEST_F(BabyFixture, TheTwoScenesPlaceTheirOwnValues) {
    build(4, BabyScene::delivery);
    EXPECT_EQ(baby->rightEyeAnimation.rest, (engine::Vec2{454, 739}));
    EXPECT_EQ(baby->lips.sprite->pictureFile(), "baby1_char1_lips_5.png");
    EXPECT_EQ(baby->leftEyeWhite.sprite->scaleX(), 1.05f);
    EXPECT_EQ(baby->leftEyeAnimation.sprite->zOrder(), 11);
    EXPECT_EQ(baby->injuryMark->position(), (engine::Vec2{402, 510}));
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(baby->cordPiece, nullptr);
    EXPECT_EQ(baby->cordPiece->zOrder(), 10);
    EXPECT_EQ(baby->leftSoreEye.sprite, nullptr);
    EXPECT_EQ(baby->firstMucus.sprite, nullptr);
    EXPECT_EQ(baby->tears[0]->position(), (engine::Vec2{343, 705}));
    EXPECT_EQ(baby->tears[0]->zOrder(), 12);

    // Building again makes a new layer and a new baby and points host and baby at them, so the
    // checks below read only the care one.
    build(4, BabyScene::care);
    EXPECT_EQ(baby->rightEyeAnimation.rest, (engine::Vec2{454, 738}));
    EXPECT_EQ(baby->lips.sprite->pictureFile(), "char1b_lips_5.png");
    EXPECT_EQ(baby->leftEyeWhite.sprite->scaleX(), 1.0f);
    EXPECT_EQ(baby->leftEyeAnimation.sprite->zOrder(), 2);
    EXPECT_EQ(baby->injuryMark->position(), (engine::Vec2{394, 506}));
    EXPECT_EQ(baby->cordPiece, nullptr);
    EXPECT_EQ(baby->rightSoreEye.rest, (engine::Vec2{454, 740}));
    EXPECT_EQ(baby->thirdSkinSpot.rest, (engine::Vec2{259, 561}));
    EXPECT_EQ(baby->tears[1]->position(), (engine::Vec2{453, 710}));
    EXPECT_EQ(baby->tears[1]->zOrder(), 2);
}

TEST_F(BabyFixture, AnUnknownMotherBuildsNoVariantPartsAndStartsNothing) {
    // Mothers run from 1 to 4. For 5 the common parts such as the body still exist, but no breath
    // and no random cycle is started.
    build(5);
    EXPECT_EQ(baby->leftEyeball.sprite, nullptr);
    EXPECT_EQ(baby->hair.sprite, nullptr);
    EXPECT_FALSE(baby->isScheduled<&game::baby_character::RandomExpression>());
    EXPECT_EQ(baby->body.sprite->numberOfRunningActions(), 0u);
    // The expressions and the gaze skip the missing parts.
    baby->RandomExpression();
    baby->HappyExpression();
    baby->fun_eyeRotateInit({0, 0});
    baby->fun_faceRotateStart({0, 0});
    baby->fun_eyeRotateStop();
    // These calls have no checks of their own: the case passes if they, and ten frames of whatever
    // they started, run without touching a missing sprite.
    frames(10);
}

// Both scenes play the same sound file, and only the trailing "loop" in the recorded call differs.
// Reading the last call keeps sounds from the build out of the comparison.
TEST_F(BabyFixture, CareCriesOncePerCallAndTheDeliveryLoops) {
    build(1, BabyScene::care);
    baby->cry();
    EXPECT_EQ(audio.calls.back(), "effect BABY CRY NEW.mp3");
    build(1, BabyScene::delivery);
    baby->cry();
    EXPECT_EQ(audio.calls.back(), "effect BABY CRY NEW.mp3 loop");
}

}  // namespace
}  // namespace test
