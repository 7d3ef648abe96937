/*
 * Holds the data the baby is built and moved by: pictures, positions, drawing order, breathing
 * targets and the lists of parts that move together. Paired values give the delivery first and the
 * care second, and the accessors at the end choose by scene or by baby number. Parts are named by
 * member pointers, so one table serves any baby_character. Positions are in design units and are
 * scaled by the code that reads them.
 */
#include "game/characters/baby_parts.h"

#include "game/characters/frame_names.h"

namespace game::baby_parts {

namespace {

using B = baby_character;

// Row order matters, because parts of equal z-order are drawn in the order they are created. In
// the care scene nearly everything here has z 0, so only the order puts the face over the body and
// the sore eyes over the eye whites. The sore eyes have no picture in the delivery and are not
// built there.
constexpr PartRow kCommon[] = {
    {&B::leftHand, {"char1_hand_L.png", "char1_hand_L.png"}, {{273, 591}, {273, 591}}, {8, 0}, {1, 1}},
    {&B::rightHand, {"char1_hand_R.png", "char1_hand_R.png"}, {{514, 591}, {514, 591}}, {8, 0}, {1, 1}},
    {&B::body, {"baby1_char1_body.png", "baby1_char1_body.png"}, {{394, 540}, {394, 540}}, {9, 0}, {1, 1}},
    {&B::leftEar, {"char1b_ear_L.png", "char1b_ear_L.png"}, {{279, 710}, {279, 710}}, {8, 0}, {1, 1}},
    {&B::rightEar, {"char1b_ear_R.png", "char1b_ear_R.png"}, {{513, 710}, {513, 710}}, {8, 0}, {1, 1}},
    {&B::face, {"char1_face_baby.png", "char1_face_baby.png"}, {{395, 721}, {395, 721}}, {9, 0}, {1, 1}},
    {&B::nose, {"char1_noseb.png", "char1_noseb.png"}, {{401, 693}, {401, 693}}, {9, 0}, {1, 1}},
    {&B::leftEyeWhite,
     {"char1_white_part_Lb.png", "char1_white_part_Lb.png"},
     {{347, 742}, {347, 742}},
     {9, 0},
     {1.05f, 1}},
    {&B::rightEyeWhite,
     {"char1_white_part_Rb.png", "char1_white_part_Rb.png"},
     {{453, 742}, {453, 742}},
     {9, 0},
     {1.05f, 1}},
    {&B::leftSoreEye, {nullptr, "L.png"}, {{}, {346, 738}}, {0, 0}, {1, 1}},
    {&B::rightSoreEye, {nullptr, "R.png"}, {{}, {454, 740}}, {0, 0}, {1, 1}},
    {&B::leftEyeAnimation,
     {"char1b_eye_ani_L_1.png", "char1b_eye_ani_L_1.png"},
     {{347, 738}, {347, 738}},
     {11, 2},
     {1, 1}},
    {&B::rightEyeAnimation,
     {"char1b_eye_ani_R_1.png", "char1b_eye_ani_R_1.png"},
     {{454, 739}, {454, 738}},
     {11, 2},
     {1, 1}},
    {&B::leftEyebrow, {"char1b_eyebrow_L_5.png", "char1b_eyebrow_L_5.png"}, {{340, 790}, {340, 790}}, {9, 0}, {1, 1}},
    {&B::rightEyebrow, {"char1b_eyebrow_R_1.png", "char1b_eyebrow_R_1.png"}, {{456, 794}, {456, 794}}, {9, 0}, {1, 1}},
    {&B::lips, {"baby1_char1_lips_5.png", "char1b_lips_5.png"}, {{401, 651}, {401, 651}}, {9, 0}, {1, 1}},
    {&B::diaper, {"baby1_char1_dayper.png", "baby1_char1_dayper.png"}, {{397, 429}, {397, 429}}, {9, 0}, {1, 1}},
    {&B::leftLeg, {"char1_leg_L.png", "char1_leg_L.png"}, {{300, 382}, {300, 382}}, {9, 0}, {1, 1}},
    {&B::rightLeg, {"char1_leg_R.png", "char1_leg_R.png"}, {{493, 390}, {493, 390}}, {9, 0}, {1, 1}},
};

// These are built after the common parts and the injury mark, so at the same z of 0 they are drawn
// over them. Only the eye frames, at z 2, stay above. The first column is empty because the
// delivery does not read this table.
constexpr PartRow kCareOnly[] = {
    {&B::firstMucus, {nullptr, "s1.png"}, {{}, {393, 679}}, {0, 0}, {1, 1}},
    {&B::secondMucus, {nullptr, "s1.png"}, {{}, {411, 679}}, {0, 0}, {1, 1}},
    {&B::firstSkinSpot, {nullptr, "i1.png"}, {{}, {454, 515}}, {0, 0}, {1, 1}},
    {&B::secondSkinSpot, {nullptr, "i2.png"}, {{}, {274, 426}}, {0, 0}, {1, 1}},
    {&B::thirdSkinSpot, {nullptr, "i3.png"}, {{}, {259, 561}}, {0, 0}, {1, 1}},
    {&B::fourthSkinSpot, {nullptr, "t1.png"}, {{}, {361, 623}}, {0, 0}, {1, 1}},
};

// Ordered by baby number, with baby 1 at index 0. Each row gives the left eyeball, the right
// eyeball and the hair; their positions are shared by the four babies.
constexpr Variant kVariants[4] = {
    {"char1_eyeball_Lb.png", "char1_eyeball_Rb.png", "char1_hair1.png"},
    {"char1_eyeball_Lbaby2.png", "char1_eyeball_Rbaby2.png", "char1_hairbaby2_old.png"},
    {"char1_eyeball_Lbaby3.png", "char1_eyeball_Rbaby3.png", "char1_hairbaby3_old.png"},
    {"char1_eyeball_Lbaby4.png", "char1_eyeball_Rbaby4.png", "char1_hairbaby4_old.png"},
};

// Delivery and care alike unless the two columns differ.
constexpr BreathRow kBreathing[] = {
    {&B::body, {{394, 544}, {394, 544}}, {{394, 540}, {394, 540}}, {1.01f, 1.01f}, {1, 1}},
    {&B::face, {{395, 725}, {395, 725}}, {{395, 721}, {395, 721}}, {1.01f, 1.01f}, {1, 1}},
    {&B::hair, {{401, 850}, {401, 850}}, {{401, 846}, {401, 846}}, {1.01f, 1.01f}, {1, 1}},
    {&B::nose, {{401, 697}, {401, 697}}, {{401, 693}, {401, 693}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftEar, {{279, 714}, {279, 714}}, {{279, 710}, {279, 710}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightEar, {{513, 714}, {513, 714}}, {{513, 710}, {513, 710}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftEyeWhite, {{347, 745}, {347, 745}}, {{347, 736}, {347, 742}}, {1.01f, 1.01f}, {1.01f, 1}},
    {&B::rightEyeWhite, {{453, 745}, {453, 745}}, {{453, 736}, {453, 742}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftEyeball, {{344, 742}, {344, 742}}, {{344, 738}, {344, 738}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightEyeball, {{453, 742}, {453, 742}}, {{453, 738}, {453, 738}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftEyeAnimation, {{347, 744}, {347, 744}}, {{347, 738}, {347, 738}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightEyeAnimation, {{454, 745}, {454, 745}}, {{454, 740}, {454, 739}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftEyebrow, {{340, 794}, {340, 794}}, {{340, 790}, {340, 790}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightEyebrow, {{456, 798}, {456, 798}}, {{456, 794}, {456, 794}}, {1.01f, 1.01f}, {1, 1}},
    {&B::lips, {{401, 655}, {401, 655}}, {{401, 651}, {401, 651}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftHand, {{273, 595}, {273, 595}}, {{273, 591}, {273, 591}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightHand, {{514, 593}, {514, 595}}, {{514, 591}, {514, 591}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftLeg, {{300, 386}, {300, 391}}, {{300, 382}, {300, 382}}, {1.01f, 1.01f}, {1, 1}},
    {&B::rightLeg, {{493, 394}, {493, 399}}, {{493, 390}, {493, 390}}, {1.01f, 1.01f}, {1, 1}},
    {&B::leftSoreEye, {{}, {346, 745}}, {{}, {346, 738}}, {1, 1.1f}, {1, 1}},
    {&B::rightSoreEye, {{}, {454, 747}}, {{}, {454, 738}}, {1, 1.1f}, {1, 1}},
    {&B::diaper, {{397, 433}, {397, 438}}, {{397, 429}, {397, 429}}, {1.01f, 1.01f}, {1, 1}},
    {&B::firstSkinSpot, {{}, {454, 521}}, {{}, {454, 515}}, {1, 1.01f}, {1, 1}},
    {&B::secondSkinSpot, {{}, {274, 432}}, {{}, {274, 426}}, {1, 1.01f}, {1, 1}},
    {&B::thirdSkinSpot, {{}, {259, 567}}, {{}, {259, 561}}, {1, 1.01f}, {1, 1}},
    {&B::fourthSkinSpot, {{}, {361, 629}}, {{}, {361, 623}}, {1, 1.01f}, {1, 1}},
};

// The parts RandomExpression sends back to rest and fun_faceRotateStart halts: the common ones
// without the sore eyes, plus the eyeballs and the hair. The injury mark, the cord piece and the
// tears are plain pointers without a rest position, so they cannot be listed.
constexpr Member kDeliveryResting[] = {
    &B::body,
    &B::face,
    &B::nose,
    &B::leftEyeWhite,
    &B::rightEyeWhite,
    &B::leftEyeball,
    &B::rightEyeball,
    &B::leftEyeAnimation,
    &B::rightEyeAnimation,
    &B::leftEyebrow,
    &B::rightEyebrow,
    &B::leftEar,
    &B::rightEar,
    &B::hair,
    &B::leftHand,
    &B::rightHand,
    &B::lips,
    &B::diaper,
    &B::leftLeg,
    &B::rightLeg,
};

// The delivery's twenty parts followed by the eight found only in the care scene: sore eyes, mucus
// and skin spots. A new part that moves must be added here too, or it will not return to rest.
constexpr Member kCareResting[] = {
    &B::body,
    &B::face,
    &B::nose,
    &B::leftEyeWhite,
    &B::rightEyeWhite,
    &B::leftEyeball,
    &B::rightEyeball,
    &B::leftEyeAnimation,
    &B::rightEyeAnimation,
    &B::leftEyebrow,
    &B::rightEyebrow,
    &B::leftEar,
    &B::rightEar,
    &B::hair,
    &B::leftHand,
    &B::rightHand,
    &B::lips,
    &B::diaper,
    &B::leftLeg,
    &B::rightLeg,
    &B::leftSoreEye,
    &B::rightSoreEye,
    &B::firstMucus,
    &B::secondMucus,
    &B::firstSkinSpot,
    &B::secondSkinSpot,
    &B::thirdSkinSpot,
    &B::fourthSkinSpot,
};

// The first five entries must remain the care-only ones, since the delivery's list is this array
// from index 5 on: 17 entries here, 12 there. The eyeballs are left out because fun_eyeRotateInit
// moves them the other way. Of the skin spots only the fourth, close to the chin at {361, 623},
// leans with the face.
constexpr Member kCareLeaning[] = {
    &B::firstMucus,
    &B::secondMucus,
    &B::fourthSkinSpot,
    &B::leftSoreEye,
    &B::rightSoreEye,
    &B::face,
    &B::hair,
    &B::nose,
    &B::lips,
    &B::leftEyebrow,
    &B::rightEyebrow,
    &B::leftEyeWhite,
    &B::rightEyeWhite,
    &B::leftEyeAnimation,
    &B::rightEyeAnimation,
    &B::rightEar,
    &B::leftEar,
};
// The delivery leans the same features without the care scene's first five.
constexpr std::span<const Member> kDeliveryLeaning{kCareLeaning + 5, std::size(kCareLeaning) - 5};

// The delivery's row comes first, as style() expects. The leading value is the pause between
// random expressions: three seconds in the delivery, five in the care.
constexpr Style kStyles[2] = {
    {3.0, 1.01f, 1.05f, 1.05f, false, true},
    {5.0, 1.0f, 1.02f, 1.0f, true, false},
};

}  // namespace

std::span<const PartRow> commonParts() { return kCommon; }
std::span<const PartRow> careOnlyParts() { return kCareOnly; }

const MarkRow kInjuryMark{"phase_3_Injury.png", {{402, 510}, {394, 506}}, {9, 0}};
// The care position stays empty because baby_set creates the cord piece only outside the care
// scene.
const MarkRow kCordPiece{"Nas1.png", {{620, 425}, {}}, {10, 0}};
// One entry for each tear, the left eye's first, and within it the delivery's point before the
// care's. baby_set reads one entry per element of `tears`, so the two sizes must agree.
const PerScene<engine::Vec2> kTearPoints[2] = {{{343, 705}, {347, 710}}, {{455, 705}, {453, 710}}};
// In the delivery the tears lie above the eye frames, 12 over 11. In the care both have z 2, and
// the tears win because they are added later.
const PerScene<int> kTearsZ{12, 2};
// The eyeballs must lie between the whites and the eye frames. The delivery does this by number,
// 9, 10 and 11. In the care whites and eyeballs share z 0, and the eyeballs come out on top
// because buildVariant runs after baby_set.
const PerScene<int> kEyeballZ{10, 0};
// The hair has the same z as the face in both scenes and covers it only because it is created
// later.
const PerScene<int> kHairZ{9, 0};

// `baby` must be from 1 to 4, which baby1() to baby4() guarantee: baby 3 reads index 2.
const Variant& variant(int baby) { return kVariants[baby - 1]; }

std::span<const BreathRow> breathing() { return kBreathing; }

std::span<const Member> restingParts(BabyScene scene) {
    if (scene == BabyScene::delivery) return kDeliveryResting;
    return kCareResting;
}

std::span<const Member> leaningParts(BabyScene scene) {
    // The result is a view into a static array, so callers may keep it without copying.
    if (scene == BabyScene::delivery) return kDeliveryLeaning;
    return kCareLeaning;
}

std::string rightEyeFrame(int n) {
    // Frames 2 and 4 are stored under the numbers 21 and 41; the other frames follow the pattern,
    // so 3 gives "char1b_eye_ani_R_3.png".
    if (n == 2) return "char1b_eye_ani_R_21.png";
    if (n == 4) return "char1b_eye_ani_R_41.png";
    return framePicture("char1b_eye_ani_R_%d.png", n);
}

const Style& style(BabyScene scene) { return kStyles[scene == BabyScene::delivery ? 0 : 1]; }

}  // namespace game::baby_parts
