#pragma once

#include <functional>
#include <string_view>

namespace bench {

// Plays the demo's scripts headless, without writing pictures, up to the moment its shot
// `shot` (e.g. "07-checkup.png") would be taken, and there calls `measure`, with the
// director's trace detached as on a device (the simulator's stand-ins for the platform's
// audio, settings and Java side still record); the run ends.
void atDemoMoment(std::string_view shot, const std::function<void()>& measure);

// The demo's scripts as one play-through without its shots.
std::string playThroughScript();

}  // namespace bench
