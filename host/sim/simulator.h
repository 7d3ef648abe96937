#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/png.h"
#include "options.h"
#include "script.h"

namespace host {

// What the simulator drives: the game's native renderer initialisation, called with the
// surface size at frame 0. Input, the lifecycle and a re-created GL context go through
// engine::input.
struct GameEntry {
    std::function<void(int width, int height)> nativeInit;
    // Writes the current frame as PNG at the surface size, each row seen by `also` as well
    // when it is set; empty where no renderer is built.
    std::function<bool(const std::string& file, int width, int height, const engine::render::RowObserver& also)> shot;
};

// Runs `maternity sim`, the trace on `out` unless a trace file is given. Returns the exit
// status (2 for a bad script line, 1 when a file cannot be opened).
int simMain(const SimOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err);

// Runs parsed commands against a fresh engine, writing the trace to `trace`; the frames run,
// when asked for, land in `framesRun`.
int runSimulation(const SimOptions& options, const std::vector<Command>& commands, const GameEntry& entry,
                  std::ostream& trace, std::ostream& err, long long* framesRun = nullptr);

}  // namespace host
