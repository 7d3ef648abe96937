#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace game {

// The two scenes that show the new-born; their values differ in places (baby_parts.cpp).
enum class BabyScene { delivery, care };

// A part sprite and the rest position every motion returns to. A part that was not built
// (a scene's other parts, or the variant parts of an unknown `lady`) has no sprite, and
// every operation leaves it alone.
struct BabyPart {
    engine::Sprite* sprite = nullptr;
    engine::Vec2 rest;
};

// The new-born baby of the chosen mother: body-part sprites laid on the scene's own layer
// (so they interleave by z-order with the scene's other sprites), breathing, blinking,
// pulling faces and following the player's finger.
//
// The rig itself is an invisible node on the scene layer: its timed callbacks are scheduled
// on it, so the scene cancels them with baby->unscheduleAllSelectors() or one by one, e.g.
//
//   baby = addChild(baby_character::create(BabyScene::care));
//   baby->schedule<&baby_character::cry>(4.0);
//   baby->baby_set(*this);        // common parts, the scene's own parts, the tears
//   baby->buildVariant(lady);     // eyeballs and hair; breathing, first blink, random cycle
//   // touch move:  baby->openEyes(); baby->fun_eyeRotateInit(p); ...
//
// The delivery, at the birth: if its cry gate is 1, baby->scheduleOnce<&baby_character::cry>(1.0)
// (a looping cry, stopped with all effects at the cut); then baby_set (which also starts the
// 8-s blink) and buildVariant. A scene that cancels all its callbacks cancels the baby's with
// baby->unscheduleAllSelectors().
//
// The scenes only call the public operations; the parts are public for their treatments.
class baby_character : public engine::Node {
public:
    static std::unique_ptr<baby_character> create(BabyScene scene);
    explicit baby_character(BabyScene scene) : scene_(scene) {}

    const char* className() const override { return "baby_character"; }

    // --- build ------------------------------------------------------------------------
    // The common parts in table order, then (care) the mucus blobs and skin spots or
    // (delivery) the cord piece, then the two tears. The delivery also starts its 8-s blink.
    void baby_set(engine::Node& host);
    // Baby 1..4 by `lady`; any other value builds nothing and starts nothing.
    void buildVariant(int lady);

    // --- life --------------------------------------------------------------------------
    void Character_Breathing();
    // "BABY CRY NEW.mp3": looping in the delivery, once per call in the care.
    void cry();

    // --- expressions ---------------------------------------------------------------
    void BlinkingEyeExpression();
    void SadExpression();
    void HappyExpression();
    void LeftEyeExpression();
    void RightEyeExpression();
    void RandomExpression();

    // --- gaze ------------------------------------------------------------------------
    // The scenes give the eyes their open pictures on every touch begin and move; a running
    // frame animation goes on from its next frame.
    void openEyes();
    // The eyeballs look toward the scene's last touch point.
    void fun_eyeRotateInit(engine::Vec2 touchPoint);
    void fun_faceRotateStart(engine::Vec2 point);
    void fun_eyeRotateStop();
    void fun_faceRotateStop();

    // --- parts (owned by the host layer) ---------------------------------------------
    BabyPart leftHand, rightHand, body, leftEar, rightEar, face, nose;
    BabyPart leftEyeWhite, rightEyeWhite, leftSoreEye, rightSoreEye;
    BabyPart leftEyeAnimation, rightEyeAnimation, leftEyebrow, rightEyebrow, lips, diaper;
    BabyPart leftLeg, rightLeg, leftEyeball, rightEyeball, hair;
    BabyPart firstMucus, secondMucus;                                       // care: what the tissue wipes
    BabyPart firstSkinSpot, secondSkinSpot, thirdSkinSpot, fourthSkinSpot;  // care: "i1", "i2", "i3", "t1"
    engine::Sprite* injuryMark = nullptr;
    engine::Sprite* cordPiece = nullptr;  // delivery: cut away by the scene
    std::array<engine::ParticleSystem*, 2> tears = {};

private:
    void buildVariantParts(int baby);
    engine::Sprite* addPart(const char* file, engine::Vec2 at, int z, float scale);

    // Steps the expressions share.
    void soreEyesBreathe(float inhaleScale);
    void stopSoreEyes();
    void scaleFace(double duration, float x, float y);
    void lipsAtRest(float scale);
    void eyesAtRest(engine::Vec2 offset);
    void eyebrowFrames();
    void glance(engine::Vec2 eyeballOffset);
    void holdExpressionPictures();

    float sx_ = 1, sy_ = 1;
    engine::Node* host_ = nullptr;
    BabyScene scene_;
    // The pictures the expressions play, loaded when the baby is built and held while it
    // lives, so that a first expression loads nothing mid-scene.
    std::vector<std::shared_ptr<engine::Texture>> expressionPictures_;
};

}  // namespace game
