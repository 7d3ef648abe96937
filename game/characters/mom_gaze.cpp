#include "game/characters/mom_character.h"

#include "engine/actions.h"

// The gaze combines touch points and rest positions as plain numbers, although the scene
// offsets the character by a few points: the shifts are tiny either way.
namespace game {

namespace {
engine::Vec2 glLocation(const engine::TouchSet& touches) {
    return touches.empty() ? engine::Vec2{} : touches.front()->location();
}
}  // namespace

// The character follows the finger on its own, beside whatever the scene layer does with
// the same touches; it keeps the location in GL coordinates.
void mom_character::touchesBegan(const engine::TouchSet& touches) { touchPoint = glLocation(touches); }

void mom_character::touchesMoved(const engine::TouchSet& touches) {
    touchPoint = glLocation(touches);
    fun_eyeRotateInit();
    fun_faceRotateStart(touchPoint);
}

void mom_character::touchesEnded(const engine::TouchSet& touches) {
    touchPoint = glLocation(touches);
    fun_eyeRotateStop();
    fun_faceRotateStop();
}

void mom_character::fun_eyeRotateInit() {
    for (engine::Layer* layer : {bodyLayer, featuresLayer, headLayer}) layer->stopAllActions();
    bodyLayer->runAction(engine::moveTo(1.0, bodyLayerRest));
    featuresLayer->runAction(engine::moveTo(1.0, featuresLayerRest));
    headLayer->runAction(engine::moveTo(1.0, engine::Vec2{headLayerRest.x, featuresLayerRest.y}));

    leftEyeball->setPosition(leftEyeballRest + (touchPoint - leftEyeballRest) * eyeFollowFactor);
    rightEyeball->setPosition(rightEyeballRest + (touchPoint - rightEyeballRest) * eyeFollowFactor);
}

// Features lean toward the point and the outline away: the head seems to turn to the finger.
void mom_character::fun_faceRotateStart(engine::Vec2 p) {
    featuresLayer->stopAllActions();
    featuresLayer->setPosition(featuresLayerRest + (p - featuresLayerRest) * 0.001f);
    face->stopAllActions();
    face->setPosition(faceRest - (p - faceRest) * 0.0005f);
    rightEar->stopAllActions();
    rightEar->setPosition(rightEarRest - (p - rightEarRest) * 0.002f);
    leftEar->stopAllActions();
    leftEar->setPosition(leftEarRest - (p - leftEarRest) * 0.002f);
}

void mom_character::fun_eyeRotateStop() {
    leftEyeball->stopAllActions();
    leftEyeball->runAction(engine::moveTo(0.2, leftEyeballRest));
    rightEyeball->stopAllActions();
    rightEyeball->runAction(engine::moveTo(0.2, rightEyeballRest));
}

// The ears stay shifted until the next face that moves them. Breathing restarts 3 s later.
void mom_character::fun_faceRotateStop() {
    featuresLayer->stopAllActions();
    featuresLayer->runAction(engine::moveTo(1.0, featuresLayerRest));
    face->stopAllActions();
    face->runAction(engine::moveTo(1.0, faceRest));
    unschedule<&mom_character::Character_Breathing>();
    schedule<&mom_character::Character_Breathing>(3.0);
}

}  // namespace game
