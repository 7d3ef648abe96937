/*
 * Plays the mother's faces and keeps her idle cycle going. RandomExpression turns breathing off
 * through isNormalExpression, puts the layers back and starts a face; that face schedules
 * NormalExpressionScheduled, which restores the normal look, lets breathing resume and schedules
 * the next random face. The steps work from the rest positions and scales recorded at set-up, so
 * offsets do not add up from face to face. They use the part pointers directly, so the parts must
 * have been built first.
 */
#include <utility>

#include "engine/actions.h"
#include "engine/director.h"
#include "game/characters/mom_character.h"
#include "game/characters/mom_parts.h"
#include "game/toolkit/services.h"

namespace game {

namespace {

using engine::Vec2;
using mom_shared::leftEyeFrames;
using mom_shared::rightEyeFrames;

// With restoreOriginalFrame set, the sprite gets back the picture it had before; otherwise it
// keeps the last frame of the list.
engine::ActionPtr frames(engine::FrameList files, double delay, bool restoreOriginalFrame = false) {
    return engine::animate(engine::Animation{std::move(files), delay, restoreOriginalFrame});
}

// Shares its name with the picture pattern, which therefore needs the mom_shared qualifier in this
// file.
engine::ActionPtr lipFrames(std::initializer_list<FrameRun> runs, double delay) {
    return frames(frameRuns(mom_shared::lipFrames, runs), delay);
}

}  // namespace

// Every eye frame and the lips' frames 7-10 and 14-17: what the expressions below play.
void mom_character::holdExpressionPictures() {
    // Loads 28 pictures: ten for each eye and eight for the lips. A face that plays other frames
    // needs them added here to keep its first showing free of loading.
    engine::TextureCache& cache = director().textureCache();
    for (const char* pattern : {leftEyeFrames, rightEyeFrames})
        for (const std::string& file : frameRange(pattern, 1, 10)) expressionPictures.push_back(cache.load(file));
    for (const FrameRun& lips : {FrameRun{7, 10}, FrameRun{14, 17}})
        for (const std::string& file : frameRange(mom_shared::lipFrames, lips.from, lips.to))
            expressionPictures.push_back(cache.load(file));
}

// --- normal face -----------------------------------------------------------------------

void mom_character::NormalExpressionScheduled() {
    // The flag comes back only after the 0.1 s glide of the layers. Set earlier, it would let a
    // breathing tick stop the layers on their way to rest.
    scheduleOnce<&mom_character::SetNormalExpressionTrue>(0.2);
    normalFace(true);
    // Closes the loop: the next random face follows 5 s after the return to normal.
    scheduleOnce<&mom_character::RandomExpression>(5.0);
}

// Changes only the look: it neither sets isNormalExpression nor schedules the next random face.
void mom_character::NormalExpression() { normalFace(false); }

void mom_character::SetNormalExpressionTrue() { isNormalExpression = true; }

// The scheduled form glides back; the immediate form places the layers at once and uses
// 0-s moves for the rest.
void mom_character::normalFace(bool animated) {
    const double glide = animated ? 0.1 : 0.0;

    setTouchEnabled(true);
    for (engine::Layer* layer : {bodyLayer, featuresLayer, headLayer}) {
        layer->stopAllActions();
        // A rocking face can be cut in mid-turn, and stopping the action alone would leave the
        // layer tilted.
        layer->setRotation(0);
    }

    lipsToRest();
    lips->runAction(lipFrames({{14, 14}}, 0.1));

    headLayer->stopAllActions();
    if (animated) headLayer->runAction(engine::moveTo(glide, headLayerRest));
    else headLayer->setPosition(headLayerRest);

    face->setScale(restScaleX, restScaleY);

    featuresLayer->stopAllActions();
    if (animated) featuresLayer->runAction(engine::moveTo(glide, featuresLayerRest));
    else featuresLayer->setPosition(featuresLayerRest);

    for (auto [ear, rest] : {std::pair{leftEar, leftEarRest}, std::pair{rightEar, rightEarRest}}) {
        ear->stopAllActions();
        // The ears take 0.2 s, twice as long as the other parts, when the return is animated.
        ear->runAction(engine::moveTo(animated ? 0.2 : 0.0, rest));
    }

    nose->stopAllActions();
    nose->runAction(engine::moveTo(glide, noseRest));

    eyeWhitesToRest(glide);
    // Has to come before startIdleBlink, because it stops everything on the eye sprites and would
    // end the blink too. Its four frames finish on 5, the frame the idle blink starts from.
    playEyeFrames({{2, 5}}, 0.01);
    eyeballsToRest({0, 0}, true);
    startIdleBlink();
}

// 0.6 s of blink every 3.6 s, beside whatever else the eye sprites play.
void mom_character::startIdleBlink() {
    // Five up to ten and back is 12 frames at 0.05 s; frame 5 then stays up during the pause. The
    // loop never ends by itself, so the eyes must be stopped before this is called again.
    leftBlinkAnimation = engine::Animation{frameRuns(leftEyeFrames, {{5, 10}, {10, 5}}), 0.05, false};
    rightBlinkAnimation = engine::Animation{frameRuns(rightEyeFrames, {{5, 10}, {10, 5}}), 0.05, false};
    leftEyeAnimation->runAction(
        engine::repeatForever(engine::sequence(engine::animate(leftBlinkAnimation), engine::delayTime(3.0))));
    rightEyeAnimation->runAction(
        engine::repeatForever(engine::sequence(engine::animate(rightBlinkAnimation), engine::delayTime(3.0))));
}

// --- the random cycle ----------------------------------------------------------------

void mom_character::RandomExpression() {
    // Character_Breathing returns early while this is false, so its 3 s timer cannot stop the
    // layer motions of a face.
    isNormalExpression = false;
    // Ends the endless idle blink. The nack and skew faces add their eye frames without stopping
    // anything, so they depend on this.
    leftEyeAnimation->stopAllActions();
    rightEyeAnimation->stopAllActions();
    restoreLayers();

    // The two low bits give 1 to 4 with equal chance; a value ending in binary 10, for example,
    // becomes 3 and picks the nack. The sad and tired faces are not drawn here.
    switch ((director().random().next32() & 3u) + 1) {
    case 1:
        HappyExpression();
        break;
    case 2:
        BlinkingEyeExpression();
        break;
    case 3:
        NackExpression_R();
        break;
    default:
        SkewExpression();
        break;
    }
}

// Ends breathing; the scale stays where breathing left it.
void mom_character::restoreLayers() {
    // The stops come first, since a breath still running would move the layers off the positions
    // set below.
    bodyLayer->stopAllActions();
    featuresLayer->stopAllActions();
    headLayer->stopAllActions();
    bodyLayer->setPosition(bodyLayerRest);
    featuresLayer->setPosition(featuresLayerRest);
    headLayer->setPosition(headLayerRest);
}

// A return already pending keeps its first due time, so the earliest one wins.
void mom_character::scheduleReturnToNormal(double delay) {
    scheduleOnce<&mom_character::NormalExpressionScheduled>(delay);
}

// --- shared steps -------------------------------------------------------------------------

void mom_character::stretchFace(float yFactor, bool stopFirst) {
    // Without this stop the stretch runs beside whatever the face already plays. The target is
    // absolute, so repeated stretches do not multiply.
    if (stopFirst) face->stopAllActions();
    face->runAction(engine::scaleTo(0.1, restScaleX, restScaleY * yFactor));
}

// Also undoes the smaller lips of the happy face. The picture stays as it is until the caller
// plays lip frames.
void mom_character::lipsToRest() {
    lips->stopAllActions();
    lips->setScale(restScaleX, restScaleY);
    lips->setPosition(lipsRest);
}

// Offsets are added to the recorded rest, not to the current position, so two faces in a row do
// not push the ears further out.
void mom_character::earsTo(Vec2 leftOffset, Vec2 rightOffset, bool stopFirst) {
    for (auto [ear, target] :
         {std::pair{leftEar, leftEarRest + leftOffset}, std::pair{rightEar, rightEarRest + rightOffset}}) {
        if (stopFirst) ear->stopAllActions();
        ear->runAction(engine::easeBackInOut(engine::moveTo(0.2, target)));
    }
}

// Only the scale takes the given time; the position is set at once.
void mom_character::eyeWhitesToRest(double duration) {
    for (auto [white, rest] :
         {std::pair{leftEyeWhite, leftEyeWhiteRest}, std::pair{rightEyeWhite, rightEyeWhiteRest}}) {
        white->stopAllActions();
        white->runAction(engine::scaleTo(duration, restScaleX, restScaleY));
        white->setPosition(rest);
    }
}

// Both eyes get the same runs and delay, which keeps them in step. The last frame stays until
// something else changes the picture.
void mom_character::playEyeFrames(std::initializer_list<FrameRun> runs, double delay) {
    leftEyeAnimation->stopAllActions();
    leftEyeAnimation->setPosition(leftEyeAnimationRest);
    leftEyeAnimation->runAction(frames(frameRuns(leftEyeFrames, runs), delay));
    rightEyeAnimation->stopAllActions();
    rightEyeAnimation->setPosition(rightEyeAnimationRest);
    rightEyeAnimation->runAction(frames(frameRuns(rightEyeFrames, runs), delay));
}

void mom_character::eyeballsToRest(Vec2 offset, bool stopFirst) {
    for (auto [eyeball, rest] : {std::pair{leftEyeball, leftEyeballRest}, std::pair{rightEyeball, rightEyeballRest}}) {
        if (stopFirst) eyeball->stopAllActions();
        eyeball->setScale(restScaleX, restScaleY);
        eyeball->setPosition(rest + offset);
    }
}

// --- expressions -------------------------------------------------------------------------

// Nothing of the face is stopped first except the eyes; the lips keep 0.9 of their scale
// until another face restores it.
void mom_character::HappyExpression() {
    stretchFace(1.02f, false);

    lips->setScale(0.9f * restScaleX, 0.9f * restScaleY);
    // Ends on picture 17 after 0.3 s and keeps it until the normal face plays 14.
    lips->runAction(lipFrames({{15, 17}}, 0.1));
    lips->setPosition(lipsRest);

    earsTo({0, 5}, {0, 5}, false);
    nose->runAction(engine::moveTo(0.1, noseRest + Vec2{0, 3}));
    eyeWhitesToRest(0.1);
    // Counts down from 5 to 1 in 0.5 s and leaves the eyes on frame 1.
    playEyeFrames({{5, 1}}, 0.1);
    eyeballsToRest({0, 0}, false);

    scheduleReturnToNormal(2.0);
}

void mom_character::SadExpression() {
    stretchFace(1.015f, true);

    lipsToRest();
    // The same picture listed twice at 0.5 s holds it for 1 s; the earlier lip picture then
    // returns, halfway through the face's 2 s.
    lips->runAction(frames({mom_shared::sadLips, mom_shared::sadLips}, 0.5, true));

    earsTo({0, -5}, {0, -5}, true);
    nose->stopAllActions();
    nose->runAction(engine::moveTo(0.1, noseRest));
    eyeWhitesToRest(0.1);
    playEyeFrames({{1, 6}}, 0.01);
    eyeballsToRest({0, -5}, true);  // the eyes look down

    scheduleReturnToNormal(2.0);
}

void mom_character::tiredExpression() {
    stretchFace(0.995f, true);

    lipsToRest();
    lips->runAction(lipFrames({{7, 10}}, 0.05));

    earsTo({0, -5}, {0, -5}, true);
    nose->stopAllActions();
    nose->runAction(engine::moveTo(0.1, noseRest));
    eyeWhitesToRest(0.1);
    // Five frames up and six down take 0.33 s and end on 5, where the idle blink begins.
    playEyeFrames({{6, 10}, {10, 5}}, 0.03);
    eyeballsToRest({0, 0}, true);

    scheduleReturnToNormal(2.0);
}

void mom_character::BlinkingEyeExpression() {
    stretchFace(0.99f, true);

    lipsToRest();
    lips->runAction(lipFrames({{14, 14}}, 0.1));

    earsTo({0, 0}, {0, 2}, true);
    nose->stopAllActions();
    nose->runAction(engine::moveTo(0.1, noseRest));
    eyeWhitesToRest(0.1);
    // Two blinks of 11 frames each take 0.66 s, so they finish before the return to normal at 0.8
    // s.
    playEyeFrames({{6, 10}, {10, 5}, {6, 10}, {10, 5}}, 0.03);
    eyeballsToRest({0, 0}, true);

    scheduleReturnToNormal(0.8);
}

// The motion ends after 5 s, the cycle holds for 12 s. The anchors stay changed.
void mom_character::NackExpression_R() {
    // The anchor is the pivot for rotation and scaling, so the head now turns around a point
    // slightly left of centre, and the body's later breaths swell from its left corner.
    headLayer->setAnchorPoint({0.45f, 0});
    bodyLayer->setAnchorPoint({0, 0});

    // One round is 19 frames at 0.04 s, or 0.76 s, so three rounds end after about 2.3 s.
    leftEyeAnimation->runAction(engine::repeat(frames(frameRuns(leftEyeFrames, {{1, 10}, {9, 1}}), 0.04), 3));
    rightEyeAnimation->runAction(engine::repeat(frames(frameRuns(rightEyeFrames, {{1, 10}, {9, 1}}), 0.04), 3));

    for (engine::Layer* layer : {headLayer, featuresLayer}) {
        // Turn and shift run side by side for five rounds of 1 s. Each round adds and then takes
        // back the same amount, so the layers end where they started.
        layer->runAction(
            engine::repeat(engine::sequence(engine::rotateBy(0.5, 0.4f), engine::rotateBy(0.5, -0.4f)), 5));
        layer->runAction(
            engine::repeat(engine::sequence(engine::moveBy(0.5, Vec2{-1, 0}), engine::moveBy(0.5, Vec2{1, 0})), 5));
    }

    // Shows picture 14 at once, during the 0.2 s delay of the next action. The four frames after
    // it take 0.4 s and end on 14 again.
    lips->setTexture(numberedFrames(mom_shared::lipFrames, {14})[0]);
    lips->runAction(engine::sequence(engine::delayTime(0.2), lipFrames({{14, 16}, {14, 14}}, 0.1)));

    scheduleReturnToNormal(12.0);
}

// The return to normal after 2 s cuts the rocking and the slow eye frames short. The
// anchors stay changed.
void mom_character::SkewExpression() {
    for (engine::Layer* layer : {headLayer, featuresLayer}) {
        layer->setAnchorPoint({0.5f, 0.2f});
        // A round takes 0.8 s and all five would need 4 s, so the return at 2 s comes in the third
        // round; normalFace then sets the rotation to 0.
        layer->runAction(engine::repeat(engine::sequence(engine::rotateTo(0.2, 0.5f), engine::rotateTo(0.2, 0.0f),
                                                         engine::rotateTo(0.2, -0.5f), engine::rotateTo(0.2, 0.0f)),
                                        5));
    }

    // At 0.7 s a frame, the eyes get only as far as frame 3 before the return.
    leftEyeAnimation->runAction(engine::repeat(frames(frameRuns(leftEyeFrames, {{1, 10}, {9, 1}}), 0.7), 3));
    rightEyeAnimation->runAction(engine::repeat(frames(frameRuns(rightEyeFrames, {{1, 10}, {9, 1}}), 0.7), 3));

    scheduleReturnToNormal(2.0);
}

// The examination schedules these; they have no face of their own.
void mom_character::LeftEyeExpression() {}

void mom_character::RightEyeExpression() {}

}  // namespace game
