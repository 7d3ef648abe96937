#pragma once

namespace game {

// The phases completed in order, 0..4: "Completlevel" as saved, brought into that range, so
// that a damaged value neither locks every phase card (below 0) nor keeps the next phase from
// being recorded.
int completedPhases();

}  // namespace game
