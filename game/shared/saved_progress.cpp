/*
 * Reads the saved progress number from the settings store on every call and clamps it; the stored
 * value itself is left as it was.
 */
#include "game/shared/saved_progress.h"

#include <algorithm>

#include "engine/director.h"
#include "game/shared/settings_keys.h"

namespace game {

int completedPhases() { return std::clamp(engine::Director::instance().settings().getInt(keys::Completlevel), 0, 4); }

}  // namespace game
