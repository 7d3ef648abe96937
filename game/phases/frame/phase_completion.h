#pragma once

#include "game/phases/frame/progress_bar.h"
#include "game/phases/frame/settings_bar.h"

namespace game {

// The end of a phase, in pieces for scenes whose order differs, and whole for the usual one.

// Raises "Completlevel" to `phase` only from phase - 1 and then flushes the store; a
// phase completed out of order changes nothing.
void recordCompletedPhase(int phase);

// Unless the bar is already open (a press would fold it), the scene's `SettingAction`
// opens it after `delay`; if the player opens it in the meantime, it stays open.
template <auto SettingAction, class Scene>
void scheduleBarOpening(Scene& scene, SettingsBar& bar, double delay) {
    if (bar.isOpen()) return;
    scene.template scheduleOnce<SettingAction>(delay);
    bar.expectOpening();
}

// The menu button pulses every 0.3 s until the scene is left.
template <auto Jelly, class Scene>
void startMenuPulse(Scene& scene) {
    scene.template schedule<Jelly>(0.3);
}

// The usual end: full mark; the bar opens after the scene's delay unless it is open; the
// menu button pulses; the phase is recorded.
//
//   if (progress.isFull()) completePhase<&level_1::SettingAction, &level_1::jelly>(*this, settings, progress);
template <auto SettingAction, auto Jelly, class Scene>
void completePhase(Scene& scene, SettingsBar& bar, ProgressBar& progress) {
    progress.showFullMark();
    scheduleBarOpening<SettingAction>(scene, bar, bar.style().openDelayAtCompletion);
    startMenuPulse<Jelly>(scene);
    recordCompletedPhase(bar.style().phase);
}

}  // namespace game
