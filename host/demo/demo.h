#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/simulator.h"

namespace host {

// `maternity demo`: plays the game headless from the splash through every built phase with
// a scripted player, saving screenshots, a contact sheet and a summary into a folder.
// Non-zero when a phase it plays does not complete.
int demoMain(const std::vector<std::string>& args, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
