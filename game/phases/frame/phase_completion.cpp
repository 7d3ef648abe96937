#include "game/phases/frame/phase_completion.h"

#include "engine/director.h"
#include "game/app/saved_progress.h"
#include "game/app/settings_keys.h"

namespace game {

void recordCompletedPhase(int phase) {
    engine::SettingsStore& store = engine::Director::instance().settings();
    if (completedPhases() != phase - 1) return;
    store.setInt(keys::Completlevel, phase);
    store.flush();
}

}  // namespace game
