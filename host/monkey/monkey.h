#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "sim/simulator.h"

namespace CLI {
class App;
}

namespace host {

// What the random player leans to.
enum class MonkeyProfile {
    Mixed,     // every kind of input, biased to the scene's own pictures
    Chaos,     // more bursts, lifecycle changes, absurd points and garbage for the natives
    Progress,  // mostly taps on pictures and drags from the tools to the targets: goes deep
    // Mixed and chaos start as a returning player with 4 - seed % 5 phases done; progress
    // starts afresh.
};

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::uint64_t events = 100000;
    MonkeyProfile profile = MonkeyProfile::Mixed;
    std::string assets;
};

void addMonkeyOptions(CLI::App& app, MonkeyOptions& options);

// Runs `maternity monkey`: the game headless under a seeded random player, its invariants
// checked on the frames it samples. 0 when the run ends clean, printing the scenes visited,
// events and frames; 1 on the first failure, with the seed and the event index to replay it.
int monkeyMain(const MonkeyOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err);

}  // namespace host
