/*
 * Finishes a phase by driving the two bars and storing the progress, with the delay and phase
 * number both read from the settings bar's style.
 */
#include "game/phases/frame/phase_completion.h"

#include "engine/director.h"
#include "game/shared/saved_progress.h"
#include "game/shared/settings_keys.h"
#include "game/toolkit/services.h"

namespace game {

void recordCompletedPhase(int phase) {
    engine::SettingsStore& store = settingsStore();
    // With 1 stored, finishing phase 2 stores 2, while replaying 1 leaves 1.
    if (completedPhases() != phase - 1) return;
    store.setInt(keys::Completlevel, phase);
    store.flush();
}

void completePhase(SettingsBar& bar, ProgressBar& progress) {
    progress.showFullMark();
    bar.scheduleOpening(bar.style().openDelayAtCompletion);
    bar.startMenuPulse();
    recordCompletedPhase(bar.style().phase);
}

}  // namespace game
