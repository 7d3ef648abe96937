#pragma once

#include "engine/node.h"

namespace game {

// How a tool's prompt latch is re-armed after its prompt was scheduled.
struct Rearm {
    double seconds;
    bool repeating;

    static Rearm once(double after) { return {after, false}; }
    static Rearm every(double interval) { return {interval, true}; }
};

// The scheduler keys of a tool's voice prompt and of its latch's re-arm, named as the scenes
// have always named those steps, e.g. {"tool3_sound_sch", "for_sound_t3"}.
struct PromptKeys {
    const char* prompt;
    const char* rearm;
};

// Lets a tool's voice prompt play once per pick-up until the latch is re-armed: 1 = the
// prompt may play at the next pick-up, 2 = it has just played. The prompt and the re-arm
// are scheduled on the scene's layer under the tool's keys:
//
//   // pick-up:
//   latch.pickUp(*this, {"tool3_sound_sch", "for_sound_t3"}, "aply some jell.mp3", 0.1, Rearm::once(0.7));
//
// Cancelling the scene's callbacks before the re-arm leaves the latch at 2 for good.
class PromptLatch {
public:
    void pickUp(engine::Node& scene, PromptKeys keys, const char* file, double promptDelay, Rearm rearm);
    void rearm() { value_ = 1; }
    int value() const { return value_; }

private:
    int value_ = 1;
};

}  // namespace game
