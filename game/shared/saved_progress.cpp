#include "game/shared/saved_progress.h"

#include <algorithm>

#include "engine/director.h"
#include "game/shared/settings_keys.h"
#include "game/toolkit/services.h"

namespace game {

int completedPhases() { return std::clamp(settingsStore().getInt(keys::Completlevel), 0, 4); }

}  // namespace game
