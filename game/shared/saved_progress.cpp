/*
 * Reads saved values from the settings store without writing any back.
 */
#include "game/shared/saved_progress.h"

#include <algorithm>

#include "engine/director.h"
#include "game/shared/settings_keys.h"
#include "game/toolkit/services.h"

namespace game {

int completedPhases() { return std::clamp(settingsStore().getInt(keys::Completlevel), 0, 4); }

std::optional<int> pickedLanguage() {
    const engine::SettingsStore& settings = settingsStore();
    // The has check separates a stored choice from a missing one, which getInt's plain int cannot
    // show.
    if (!settings.getBool(keys::IsLocalAppLanguage) || !settings.has(keys::MyMultiLanguageID)) return std::nullopt;
    return settings.getInt(keys::MyMultiLanguageID);
}

}  // namespace game
