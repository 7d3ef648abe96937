#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/simulator.h"

namespace host {

// Runs `maternity play`: the arguments after "play". The game in a resizable window with
// sound, at 60 frames a second, until the window is closed. Returns 2 for a bad option and
// 1 when there is no display or a file cannot be opened.
int playMain(const std::vector<std::string>& args, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
