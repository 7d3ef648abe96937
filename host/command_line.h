#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/simulator.h"

namespace host {

// The `maternity` program: `sim`, `play`, `demo` or `monkey` with their options, `--help`
// and `--version`; words that name no subcommand (none at all, or options first) are play's.
// `args` are the words after the program's name. Returns the exit status:
// 2 for a malformed command line, otherwise the subcommand's own.
int runCommandLine(const std::vector<std::string>& args, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
