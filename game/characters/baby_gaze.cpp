/*
 * Lets the baby's eyes and face follow the player's finger. On a touch the eyeballs move slightly
 * toward it and the other features slightly away, each measured from its rest position. Turning
 * the face suspends the breathing and the random expressions, so a call to fun_faceRotateStart
 * needs a later fun_faceRotateStop to bring them back.
 */
#include "engine/actions.h"
#include "game/characters/baby_character.h"
#include "game/characters/baby_parts.h"

namespace game {

namespace bp = baby_parts;

void baby_character::openEyes() {
    if (leftEyeAnimation.sprite) leftEyeAnimation.sprite->setTexture(bp::kLeftEyeOpen);
    if (rightEyeAnimation.sprite) rightEyeAnimation.sprite->setTexture(bp::kRightEyeOpen);
}

void baby_character::fun_eyeRotateInit(engine::Vec2 p) {
    for (const BabyPart* eyeball : {&leftEyeball, &rightEyeball})
        if (eyeball->sprite) eyeball->sprite->setPosition(eyeball->rest + (p - eyeball->rest) * 0.007f);
}

// The features shift away from the finger while the outline stays: the face seems to turn.
void baby_character::fun_faceRotateStart(engine::Vec2 p) {
    // Both timers have to go, or they would start motions that fight with the positions set below.
    unschedule<&baby_character::RandomExpression>();
    unschedule<&baby_character::Character_Breathing>();
    // More parts are halted than lean: the body, hands and legs freeze too.
    for (bp::Member member : bp::restingParts(scene_))
        if ((this->*member).sprite) (this->*member).sprite->stopAllActions();
    for (bp::Member member : bp::leaningParts(scene_)) {
        const BabyPart& part = this->*member;
        // A finger 200 units to the right moves a feature one unit to the left.
        if (part.sprite) part.sprite->setPosition(part.rest - (p - part.rest) * 0.005f);
    }
}

void baby_character::fun_eyeRotateStop() {
    for (const BabyPart* eyeball : {&leftEyeball, &rightEyeball}) {
        if (!eyeball->sprite) continue;
        eyeball->sprite->stopAllActions();
        eyeball->sprite->runAction(engine::moveTo(0.2, eyeball->rest));
    }
}

// Only the face and the left ear glide back; the next breath or expression moves the rest.
void baby_character::fun_faceRotateStop() {
    for (const BabyPart* part : {&face, &leftEar}) {
        if (!part->sprite) continue;
        part->sprite->stopAllActions();
        part->sprite->runAction(engine::moveTo(1.0, part->rest));
    }
    // The delivery starts breathing again after a second and repeats that until RandomExpression
    // cancels it. The care scene waits for the breath that follows the next random expression.
    if (scene_ == BabyScene::delivery) {
        unschedule<&baby_character::Character_Breathing>();
        schedule<&baby_character::Character_Breathing>(1.0);
    }
    // Removing the timer first makes the wait start over with a full interval.
    unschedule<&baby_character::RandomExpression>();
    schedule<&baby_character::RandomExpression>(bp::style(scene_).randomInterval);
}

}  // namespace game
