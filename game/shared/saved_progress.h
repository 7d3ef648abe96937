#pragma once

#include <optional>

namespace game {

// The phases completed in order, 0..4: "Completlevel" as saved, brought into that range, so
// that a damaged value neither locks every phase card (below 0) nor keeps the next phase from
// being recorded.
int completedPhases();

// The language index the player picked: "MyMultiLanguageID" once "IsLocalAppLanguage" is set.
// The pick stores its choice before the flag; a flag without a choice (a pick torn by a kill
// in an older version) is no pick, so the device's language holds.
std::optional<int> pickedLanguage();

}  // namespace game
