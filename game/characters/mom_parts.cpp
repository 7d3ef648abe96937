/*
 * Looks up one mother's set of pictures and builds her sprites from it. momPictures turns her
 * number into a table row, and buildParts hands the row's files to addPart, which converts
 * design-space points and applies the rest scale. Most positions are read back right after
 * creation and kept as rest positions, from which the gaze code works out its shifts. The head,
 * body and features layers must exist before buildParts runs, because the parts become their
 * children.
 */
#include "game/characters/mom_parts.h"

#include "game/characters/mom_character.h"
#include "game/toolkit/by_lady.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/sprites.h"

namespace game {

namespace {

// Mother 2 borrows mother 1's eyeballs and nose, mother 3 her nose; mothers 1 and 4 share
// the lips.
constexpr MomPictures kMothers[kLadyCount] = {
    {"char1_face1_mom1.png",
     "char1_body_mom1-1.png",
     "char1_ear_L1.png",
     "char1_ear_R1.png",
     "char1_white_part_L1.png",
     "char1_white_part_R1.png",
     "char1_eyeball_L1.png",
     "char1_eyeball_R1.png",
     "char1_nose1.png",
     "char1_momlips_7.png",
     "mom1_char1_eyebrow_L_5.png",
     "mom1_char1_eyebrow_R_5.png",
     "hair_1.png",
     {397, 694}},
    {"char1_face2_mom2.png",
     "char2_body_mom2.png",
     "char1_ear_L2.png",
     "char1_ear_R2.png",
     "char1_white_part_L2.png",
     "char1_white_part_R2.png",
     "char1_eyeball_L1.png",
     "char1_eyeball_R1.png",
     "char1_nose1.png",
     "mom2_char1_lips_7.png",
     "mom2_char1_eyebrow_L_5.png",
     "mom2_char1_eyebrow_R_5.png",
     "hair_2.png",
     {385, 700}},
    {"char1_face3.png",
     "char3_body_mom3.png",
     "char1_ear_L3.png",
     "char1_ear_R3.png",
     "char1_white_part_L3.png",
     "char1_white_part_R3.png",
     "char1_eyeball_L3.png",
     "char1_eyeball_R3.png",
     "char1_nose1.png",
     "mom3_char1_lips_7.png",
     "mom3_char1_eyebrow_L_5.png",
     "mom3_char1_eyebrow_R_5.png",
     "hair_3.png",
     {386, 722}},
    {"char1_face4.png",
     "char4_body_mom4.png",
     "char1_ear_L4.png",
     "char1_ear_R4.png",
     "char1_white_part_L4.png",
     "char1_white_part_R4.png",
     "char1_eyeball_L4.png",
     "char1_eyeball_R4.png",
     "char1_nose4.png",
     "char1_momlips_7.png",
     "mom4_char1_eyebrow_L_5.png",
     "mom4_char1_eyebrow_R_5.png",
     "hair_4.png",
     {385, 727}},
};

}  // namespace

// Mothers count from 1 and rows from 0, so mother 4 gets row 3, with her hair at {385, 727}. The
// null for other numbers has to be checked before the row is passed on by reference.
const MomPictures* momPictures(int mother) { return isLady(mother) ? &kMothers[mother - 1] : nullptr; }

// The point is given in design space and converted here; restScaleX and restScaleY must be set
// before the first part is added.
engine::Sprite* mom_character::addPart(engine::Node* parent, const char* file, engine::Vec2 at, int z) {
    return addSprite(parent, file, DesignSpace::read().point(at.x, at.y), restScaleX, restScaleY, z);
}

// Creation order decides the drawing order among parts of equal z-order.
void mom_character::buildParts(const MomPictures& p) {
    cloth = addPart(this, mom_shared::cloth, {393, 275}, 0);
    // In the head layer the face at z 40 covers the inner edges of the ears at z 3, whatever the
    // creation order.
    face = addPart(headLayer, p.face, {390, 771}, 40);
    // Rest positions are converted coordinates, not design points. With a touch 200 points to the
    // right of this one, the gaze puts the face 0.1 to the left.
    faceRest = face->position();
    body = addPart(bodyLayer, p.body, {386, 513}, 100);
    bodyRest = body->position();
    leftEar = addPart(headLayer, p.leftEar, {318, 735}, 3);
    leftEarRest = leftEar->position();
    rightEar = addPart(headLayer, p.rightEar, {454, 735}, 3);
    rightEarRest = rightEar->position();
    leftEyeWhite = addPart(featuresLayer, p.leftEyeWhite, {345, 766}, 0);
    leftEyeWhiteRest = leftEyeWhite->position();
    rightEyeWhite = addPart(featuresLayer, p.rightEyeWhite, {423, 766}, 0);
    rightEyeWhiteRest = rightEyeWhite->position();
    // The eyeballs share z 0 with the whites, so they must be created after them or the whites
    // would cover them.
    leftEyeball = addPart(featuresLayer, p.leftEyeball, {347, 766}, 0);
    leftEyeballRest = leftEyeball->position();
    rightEyeball = addPart(featuresLayer, p.rightEyeball, {423, 766}, 0);
    rightEyeballRest = rightEyeball->position();
    nose = addPart(featuresLayer, p.nose, {381, 749}, 0);
    noseRest = nose->position();
    lips = addPart(featuresLayer, p.lips, {384, 698}, 0);
    lipsRest = lips->position();
    // Created after whites and eyeballs at the same z, so the eye animation draws over both.
    leftEyeAnimation = addPart(featuresLayer, mom_shared::leftEyeAnimation, {344, 766}, 0);
    leftEyeAnimationRest = leftEyeAnimation->position();
    rightEyeAnimation = addPart(featuresLayer, mom_shared::rightEyeAnimation, {422, 767}, 0);
    rightEyeAnimationRest = rightEyeAnimation->position();
    leftEyebrow = addPart(featuresLayer, p.leftEyebrow, {342, 785}, 0);
    rightEyebrow = addPart(featuresLayer, p.rightEyebrow, {427, 785}, 0);
    // z 5 keeps the hair above the other features, which are at 0.
    hair = addPart(featuresLayer, p.hair, p.hairAt, 5);
}

}  // namespace game
