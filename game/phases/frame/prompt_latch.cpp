/*
 * Schedules a prompt and the re-arm of its latch together, ignoring pick-ups in between.
 */
#include "game/phases/frame/prompt_latch.h"

#include "game/toolkit/services.h"

namespace game {

void PromptLatch::pickUp(engine::Node& scene, PromptKeys keys, const char* file, double promptDelay, Rearm rearm) {
    if (value_ != 1) return;
    // The callback keeps the pointer, not a copy of the text, so file must stay valid until the
    // prompt plays.
    scene.scheduleOnce(
        keys.prompt, [file] { playEffect(file); }, promptDelay);
    value_ = 2;
    if (rearm.repeating)
        scene.schedule(
            keys.rearm, [this] { this->rearm(); }, rearm.seconds);
    else
        scene.scheduleOnce(
            keys.rearm, [this] { this->rearm(); }, rearm.seconds);
}

}  // namespace game
