#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace host::cli {

// Parses `args` (the words after the program's name) against `app`. Returns the exit status
// when the program stops here: 0 after --help or --version (printed on `out`), 2 for a
// malformed command line (the reason on `err`); nothing when the command is to run.
std::optional<int> parse(CLI::App& app, std::vector<std::string> args, std::ostream& out, std::ostream& err);

}  // namespace host::cli
