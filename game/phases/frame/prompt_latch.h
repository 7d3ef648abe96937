#pragma once

namespace game {

// How a tool's prompt latch is re-armed after its prompt was scheduled.
struct Rearm {
    double seconds;
    bool repeating;

    static Rearm once(double after) { return {after, false}; }
    static Rearm every(double interval) { return {interval, true}; }
};

// Lets a tool's voice prompt play once per pick-up until the latch is re-armed: 1 = the
// prompt may play at the next pick-up, 2 = it has just played. The prompt and the re-arm
// are the scene's own members, scheduled on its layer:
//
//   void tool3_sound_sch() { audio().playEffect("aply some jell.mp3"); }
//   void for_sound_t3() { tubePrompt.rearm(); }
//   // pick-up:
//   tubePrompt.pickUp<&level_1::tool3_sound_sch, &level_1::for_sound_t3>(*this, 0.1, Rearm::once(0.7));
//
// Cancelling the scene's callbacks before the re-arm leaves the latch at 2 for good.
class PromptLatch {
public:
    template <auto Prompt, auto Rearming, class Scene>
    void pickUp(Scene& scene, double promptDelay, Rearm rearm) {
        if (value_ != 1) return;
        scene.template scheduleOnce<Prompt>(promptDelay);
        value_ = 2;
        if (rearm.repeating) scene.template schedule<Rearming>(rearm.seconds);
        else scene.template scheduleOnce<Rearming>(rearm.seconds);
    }
    void rearm() { value_ = 1; }
    int value() const { return value_; }

private:
    int value_ = 1;
};

}  // namespace game
