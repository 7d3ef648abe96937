#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "sim/simulator.h"

namespace CLI {
class App;
}

namespace host {

struct DemoOptions {
    std::filesystem::path out = "demo-out";
    std::string assets;
    std::string lang = "en";  // the device language, as for `sim`
    unsigned long long seed = 1;
};

// Declares the options of `maternity demo` on `app`, filling `options`, whose values are the defaults.
void addDemoOptions(CLI::App& app, DemoOptions& options);

// `maternity demo`: plays the game headless from the splash through every built phase with
// a scripted player, saving screenshots, a contact sheet and a summary into a folder.
// Non-zero when a phase it plays does not complete.
int demoMain(const DemoOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
