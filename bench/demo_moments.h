#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bench {

// What the frames measured at a moment report to.
enum class MomentTrace {
    // As on a device: the director's trace detached and the sounds played by a silent engine
    // (the simulator's stand-ins for the settings and the Java side still record).
    Detached,
    // As `maternity sim --trace FILE` runs: every event written to a file on disk.
    File,
};

// Plays the demo's scripts headless, without writing pictures, up to the moment its shot
// `shot` (e.g. "07-checkup.png") would be taken, and there calls `measure` with the trace
// as `trace` says; the run ends.
void atDemoMoment(std::string_view shot, MomentTrace trace, const std::function<void()>& measure);

// The demo's scripts as one play-through without its shots.
std::string playThroughScript();

}  // namespace bench
