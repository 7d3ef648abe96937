#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/actions_animation.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "game/characters/frame_names.h"

namespace game {

struct MomPictures;

// The expectant mother of the check-up and the examination: the chosen mother (`lady`)
// assembled from body-part sprites in three sub-layers (body, head, face features) that
// breathe, pull faces and follow the player's finger.
//
// A scene creates it, places it, adds it to its layer and then only calls the public
// operations below, e.g.
//
//   auto mom = mom_character::create();
//   mom->setPosition(7, -7);
//   mother = addChild(std::move(mom), 0);
//   mother->NormalExpressionScheduled();   // or mother->Character_Breathing();
//
// All motion is timed actions on the parts and member callbacks scheduled on this layer,
// so cancelling this layer's callbacks (unscheduleAllSelectors) stops breathing and the
// expression cycle, and the parts always return to the rest positions recorded here.
class mom_character : public engine::Layer {
public:
    static std::unique_ptr<mom_character> create();

    const char* className() const override { return "mom_character"; }
    bool init();

    // --- breathing ----------------------------------------------------------------
    void Character_Breathing();

    // --- expressions ----------------------------------------------------------------
    void NormalExpressionScheduled();
    void NormalExpression();
    void SetNormalExpressionTrue();
    void RandomExpression();
    void HappyExpression();
    void SadExpression();
    void tiredExpression();
    void BlinkingEyeExpression();
    void NackExpression_R();
    void SkewExpression();
    void LeftEyeExpression();
    void RightEyeExpression();

    // --- gaze ---------------------------------------------------------------------
    void fun_eyeRotateInit();
    void fun_faceRotateStart(engine::Vec2 point);
    void fun_eyeRotateStop();
    void fun_faceRotateStop();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // --- the rig (owned by the scene graph) -------------------------------------------
    engine::Layer* rigLayer = nullptr;
    engine::Layer* bodyLayer = nullptr;
    engine::Layer* headLayer = nullptr;
    engine::Layer* featuresLayer = nullptr;

    engine::Sprite* cloth = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* leftEar = nullptr;
    engine::Sprite* rightEar = nullptr;
    engine::Sprite* leftEyeWhite = nullptr;
    engine::Sprite* rightEyeWhite = nullptr;
    engine::Sprite* leftEyeball = nullptr;
    engine::Sprite* rightEyeball = nullptr;
    engine::Sprite* nose = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* leftEyeAnimation = nullptr;
    engine::Sprite* rightEyeAnimation = nullptr;
    engine::Sprite* leftEyebrow = nullptr;
    engine::Sprite* rightEyebrow = nullptr;
    engine::Sprite* hair = nullptr;

    // Rest positions, read back from each node right after it was placed.
    engine::Vec2 bodyLayerRest, headLayerRest, featuresLayerRest;
    engine::Vec2 bodyRest, faceRest, leftEarRest, rightEarRest;
    engine::Vec2 leftEyeWhiteRest, rightEyeWhiteRest, leftEyeballRest, rightEyeballRest;
    engine::Vec2 leftEyeAnimationRest, rightEyeAnimationRest, noseRest, lipsRest;
    // The design-space factors every part is built with.
    float restScaleX = 1, restScaleY = 1;

    bool isNormalExpression = false;
    float eyeFollowFactor = 0;
    engine::Vec2 touchPoint;

    // The idle blink, held while it runs.
    engine::Animation leftBlinkAnimation, rightBlinkAnimation;

private:
    void buildParts(const MomPictures& pictures);
    engine::Sprite* addPart(engine::Node* parent, const char* file, engine::Vec2 at, int z);

    void normalFace(bool animated);
    void startIdleBlink();
    void scheduleReturnToNormal(double delay);
    void restoreLayers();

    // Steps the expressions share; `stopFirst` stops the part's actions before.
    void stretchFace(float yFactor, bool stopFirst);
    void lipsToRest();
    void earsTo(engine::Vec2 leftOffset, engine::Vec2 rightOffset, bool stopFirst);
    void eyeWhitesToRest(double duration);
    void playEyeFrames(std::initializer_list<FrameRun> runs, double delay);
    void eyeballsToRest(engine::Vec2 offset, bool stopFirst);
    void holdExpressionPictures();

    // The pictures the expressions play, loaded at set-up and held while the character
    // lives, so that a first expression loads nothing mid-scene.
    std::vector<std::shared_ptr<engine::Texture>> expressionPictures;
};

}  // namespace game
