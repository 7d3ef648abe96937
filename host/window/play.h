#pragma once

#include <ostream>

#include "play_options.h"
#include "sim/simulator.h"

namespace host {

// Runs `maternity play`: the game in a resizable window with sound, at 60 frames a second,
// until the window is closed. Returns 1 when there is no display or a file cannot be opened.
int playMain(const PlayOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
