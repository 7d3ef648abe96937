#pragma once

#include "game/phases/frame/progress_bar.h"
#include "game/phases/frame/settings_bar.h"

namespace game {

// Raises "Completlevel" to `phase` only from phase - 1 and then flushes the store; a
// phase completed out of order changes nothing.
void recordCompletedPhase(int phase);

// The end of every phase: full mark; the bar opens after the scene's delay unless it is
// open; the menu button pulses; the phase is recorded.
void completePhase(SettingsBar& bar, ProgressBar& progress);

}  // namespace game
