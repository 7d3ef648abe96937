/*
 * Plays the baby's faces as timed actions on the part sprites. RandomExpression drives the cycle:
 * it sends the resting parts home, starts one face and schedules breathing to take over again 1 or
 * 2 s later. The faces aim at recorded rest positions and absolute scales, so repeating one does
 * not add up. Actions on one sprite run side by side unless stopped, which is why most steps stop
 * a part before they move it.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/characters/baby_character.h"
#include "game/characters/baby_parts.h"
#include "game/characters/frame_names.h"
#include "game/shared/log_tag.h"
#include "game/toolkit/services.h"

namespace game {

namespace bp = baby_parts;

namespace {

using engine::Vec2;

// The last picture stays on the sprite when the animation ends, so each list must finish on the
// frame the part should keep. The delay counts per frame.
engine::ActionPtr frames(engine::FrameList files, double delay) {
    return engine::animate(engine::Animation{std::move(files), delay, false});
}

// For a part that was not built, the action is simply dropped.
void runOn(const BabyPart& part, std::unique_ptr<engine::Action> action) {
    if (part.sprite) part.sprite->runAction(std::move(action));
}

void stop(const BabyPart& part) {
    if (part.sprite) part.sprite->stopAllActions();
}

void place(const BabyPart& part, Vec2 at) {
    if (part.sprite) part.sprite->setPosition(at);
}

// The easing swings slightly past both ends of the path before it settles on the target.
engine::ActionPtr easedMove(double duration, Vec2 to) { return engine::easeBackInOut(engine::moveTo(duration, to)); }

}  // namespace

// Every eye frame, the left eyebrow's frames 3 and 5, the right one's 1, 3 and 5 and the lips'
// frames 5, 7-10 and 14-17: what the expressions below play.
void baby_character::holdExpressionPictures() {
    engine::TextureCache& cache = director().textureCache();
    const auto hold = [&](const std::string& file) { expressionPictures_.push_back(cache.load(file)); };
    for (int n = 1; n <= 10; ++n) {
        hold(framePicture(bp::kLeftEyeFrames, n));
        hold(bp::rightEyeFrame(n));
    }
    for (int n : {3, 5}) hold(framePicture(bp::kLeftEyebrowFrames, n));
    for (int n : {1, 3, 5}) hold(framePicture(bp::kRightEyebrowFrames, n));
    for (int n : {5, 7, 8, 9, 10, 14, 15, 16, 17}) hold(framePicture(bp::kLipFrames, n));
}

// --- shared steps ---------------------------------------------------------------------

// Care only: the overlays breathe on their own rhythm, deeper when the face moves.
void baby_character::soreEyesBreathe(float inhaleScale) {
    // Stops the overlay first, since the breath repeats forever and a second one would compete
    // with it. The factor applies to the inhale only; the exhale returns to the plain screen
    // scale.
    const auto breathe = [&](const BabyPart& overlay, Vec2 in, Vec2 out) {
        stop(overlay);
        runOn(overlay,
              engine::repeatForever(engine::sequence(
                  engine::spawn(engine::moveTo(2.0, {in.x * sx_, in.y * sy_}),
                                engine::scaleTo(2.0, inhaleScale * sx_, inhaleScale * sy_)),
                  engine::spawn(engine::moveTo(3.0, {out.x * sx_, out.y * sy_}), engine::scaleTo(3.0, sx_, sy_)))));
    };
    breathe(leftSoreEye, {346, 745}, {346, 738});
    breathe(rightSoreEye, {454, 747}, {454, 738});
}

// Freezes the overlays wherever their breath has got to; position and scale are not reset here.
void baby_character::stopSoreEyes() {
    stop(leftSoreEye);
    stop(rightSoreEye);
}

// The factors are relative to the screen scale, not to the current one: 1.02 twice in a row still
// gives 1.02.
void baby_character::scaleFace(double duration, float x, float y) {
    runOn(face, engine::scaleTo(duration, x * sx_, y * sy_));
}

// Takes effect at once and stops nothing, so a caller that wants the lips' old actions gone has to
// stop them first.
void baby_character::lipsAtRest(float scale) {
    if (!lips.sprite) return;
    lips.sprite->setScale(scale * sx_, scale * sy_);
    lips.sprite->setPosition(lips.rest);
}

// The offset is added in host units, because rest already contains the screen factors.
void baby_character::eyesAtRest(Vec2 offset) {
    for (const BabyPart* eye : {&leftEyeAnimation, &rightEyeAnimation}) {
        stop(*eye);
        place(*eye, eye->rest + offset);
    }
}

// The eyebrows are never stopped: each face adds these frames beside the running ones.
void baby_character::eyebrowFrames() {
    // Three frames of 0.75 s last 2.25 s; the left eyebrow ends on frame 5 and the right one on
    // frame 1.
    runOn(leftEyebrow, frames(numberedFrames(bp::kLeftEyebrowFrames, {3, 5, 5}), 0.75));
    runOn(rightEyebrow, frames(numberedFrames(bp::kRightEyebrowFrames, {3, 5, 1}), 0.75));
}

// --- expressions ----------------------------------------------------------------------

void baby_character::BlinkingEyeExpression() {
    engine::log(kLogTag, "blink called...");
    stopSoreEyes();
    stop(face);
    scaleFace(0.1, 1, 0.99f);

    stop(lips);
    if (lips.sprite) lips.sprite->setFlippedX(false);
    lipsAtRest(1);
    runOn(lips, frames(numberedFrames(bp::kLipFrames, {7, 8, 9, 10}), 0.1));

    stop(leftEar);
    runOn(leftEar, easedMove(0.2, leftEar.rest));
    stop(rightEar);
    // The right ear settles 2 units above its rest position, the left one exactly on it.
    runOn(rightEar, easedMove(0.2, rightEar.rest + Vec2{0, 2}));

    stop(nose);
    runOn(nose, engine::moveTo(0.1, nose.rest));

    for (const BabyPart* eyeball : {&leftEyeball, &rightEyeball}) {
        stop(*eyeball);
        // Only the scale is restored; the eyeballs stay at the position they had when stopped.
        runOn(*eyeball, engine::scaleTo(0.1, sx_, sy_));
    }
    for (const BabyPart* white : {&leftEyeWhite, &rightEyeWhite}) {
        place(*white, white->rest);
        if (scene_ == BabyScene::delivery) {
            const float s = bp::style(scene_).eyeWhiteScale;
            runOn(*white, engine::scaleTo(0.1, s * sx_, s * sy_));
        }
    }

    eyesAtRest({0, 0});
    // The runs hold 10, 9, 9 and 10 frames, so 38 frames at 0.03 s take 1.14 s. That is over
    // before the breathing that RandomExpression schedules 2 s after a blink.
    runOn(leftEyeAnimation, frames(frameRuns(bp::kLeftEyeFrames, {{1, 10}, {10, 2}, {2, 10}, {10, 1}}), 0.03));
    runOn(rightEyeAnimation, frames(frameRuns(&bp::rightEyeFrame, {{1, 10}, {10, 2}, {2, 10}, {10, 1}}), 0.03));
    eyebrowFrames();
}

void baby_character::SadExpression() {
    engine::log(kLogTag, "SAD..");
    soreEyesBreathe(1.3f);
    stop(face);
    scaleFace(0.1, bp::style(scene_).sadFaceX, 1.015f);

    stop(lips);
    if (lips.sprite) lips.sprite->setFlippedX(false);
    lipsAtRest(1);
    // Five frames at 0.13 s take 0.65 s, and picture 5 then stays.
    runOn(lips, frames(numberedFrames(bp::kLipFrames, {7, 8, 9, 10, 5}), 0.13));

    for (const BabyPart* ear : {&leftEar, &rightEar}) {
        stop(*ear);
        runOn(*ear, easedMove(0.2, ear->rest - Vec2{0, 1}));
    }
    stop(nose);
    runOn(nose, engine::moveTo(0.1, nose.rest));

    const float whiteScale = bp::style(scene_).eyeWhiteScale;
    for (const BabyPart* white : {&leftEyeWhite, &rightEyeWhite}) {
        stop(*white);
        place(*white, white->rest);
        runOn(*white, engine::scaleTo(0.1, whiteScale * sx_, whiteScale * sy_));
    }

    eyesAtRest({0, 0});
    // Six frames take 0.78 s, which fits into the 1 s that RandomExpression leaves before
    // breathing resumes. The eyes stay on frame 4.
    runOn(leftEyeAnimation, frames(numberedFrames(bp::kLeftEyeFrames, {4, 5, 6, 7, 8, 4}), 0.13));
    runOn(rightEyeAnimation, frames(numberedFrames(&bp::rightEyeFrame, {4, 5, 6, 7, 8, 4}), 0.13));

    // The baby looks down.
    for (const BabyPart* eyeball : {&leftEyeball, &rightEyeball}) {
        // A move still running would carry the eyeball away from the position set below.
        stop(*eyeball);
        if (eyeball->sprite) eyeball->sprite->setScale(sx_, sy_);
        place(*eyeball, eyeball->rest - Vec2{0, 3});
    }
    eyebrowFrames();
}

// Only the sore-eye overlays, the eye whites and the eye-animation sprites are stopped; the
// eyeballs are left alone.
void baby_character::HappyExpression() {
    engine::log(kLogTag, "HAPPY...");
    scaleFace(0.1, 1, 1.02f);
    soreEyesBreathe(1.3f);

    // Sets 0.9 of the screen scale, not of the current scale. The other faces go back to 1 through
    // the same helper.
    lipsAtRest(0.9f);
    runOn(lips, frames(numberedFrames(bp::kLipFrames, {14, 15, 16, 17}), 0.09));

    engine::log(kLogTag, "ear...");
    for (const BabyPart* ear : {&leftEar, &rightEar}) runOn(*ear, easedMove(1.0, ear->rest + Vec2{0, 3}));
    runOn(nose, engine::moveTo(0.5, nose.rest + Vec2{0, 1}));

    for (const BabyPart* white : {&leftEyeWhite, &rightEyeWhite}) {
        // Whites and eye animation are raised by the same 3 units, so they stay aligned with each
        // other.
        stop(*white);
        runOn(*white, engine::scaleTo(0.1, sx_, sy_));
        place(*white, white->rest + Vec2{0, 3});
    }

    eyesAtRest({0, 3});
    // The second run starts at 9 so that frame 10 shows once: 19 frames at 0.02 s, or 0.38 s.
    runOn(leftEyeAnimation, frames(frameRuns(bp::kLeftEyeFrames, {{1, 10}, {9, 1}}), 0.02));
    runOn(rightEyeAnimation, frames(frameRuns(&bp::rightEyeFrame, {{1, 10}, {9, 1}}), 0.02));
    eyebrowFrames();
}

void baby_character::LeftEyeExpression() {
    engine::log(kLogTag, "left eye expression...");
    glance({-5, 0});
}

void baby_character::RightEyeExpression() {
    engine::log(kLogTag, "right eye expressions...");
    glance({5, 0});
}

// Both side glances differ only in the offset. The eyeballs jump there without a glide: with
// factors of 1, the left one goes from x 344 to 339 for an offset of -5.
void baby_character::glance(Vec2 eyeballOffset) {
    soreEyesBreathe(1.1f);
    stop(face);
    scaleFace(0.2, 1, bp::style(scene_).glanceFaceY);
    // The ears stop where they are and are not sent back to rest.
    stop(leftEar);
    stop(rightEar);
    for (const BabyPart* white : {&leftEyeWhite, &rightEyeWhite}) {
        stop(*white);
        runOn(*white, engine::scaleTo(0.1, sx_, sy_));
    }
    // Frames left over from a blink would otherwise replace the open picture set below.
    stop(leftEyeAnimation);
    stop(rightEyeAnimation);
    stop(lips);
    lipsAtRest(1);

    runOn(leftEyeAnimation, frames(singleFrame(bp::kLeftEyeOpen), 0.1));
    runOn(rightEyeAnimation, frames(singleFrame(bp::kRightEyeOpen), 0.05));

    for (const BabyPart* eyeball : {&leftEyeball, &rightEyeball}) {
        stop(*eyeball);
        place(*eyeball, eyeball->rest + eyeballOffset);
        if (eyeball->sprite) eyeball->sprite->setScale(sx_, sy_);
    }
}

// --- the random cycle -------------------------------------------------------------------

void baby_character::RandomExpression() {
    engine::log(kLogTag, "random called....");
    // A breath still pending from the last face would cut into the new one; removing it also lets
    // the delay below count from now.
    unschedule<&baby_character::Character_Breathing>();
    // Must run before the face is chosen, because stopping the parts afterwards would cancel the
    // face's own actions. Where a face stops one of these parts again, its own motion replaces the
    // 1 s return.
    for (bp::Member member : bp::restingParts(scene_)) {
        const BabyPart& part = this->*member;
        stop(part);
        runOn(part, engine::moveTo(1.0, part.rest));
    }

    // Out of ten values, 0 and 1 give the sad face, 4 and 6 the left glance, 5 and 7 the right
    // glance, and 2, 3, 8 and 9 fall through to the blink. The happy face is not drawn here.
    switch (director().random().next32() % 10) {
    case 0:
    case 1:
        SadExpression();
        scheduleOnce<&baby_character::Character_Breathing>(1.0);
        break;
    case 4:
    case 6:
        LeftEyeExpression();
        scheduleOnce<&baby_character::Character_Breathing>(2.0);
        break;
    case 5:
    case 7:
        RightEyeExpression();
        scheduleOnce<&baby_character::Character_Breathing>(2.0);
        break;
    default:
        BlinkingEyeExpression();
        scheduleOnce<&baby_character::Character_Breathing>(2.0);
        break;
    }
}

}  // namespace game
