#pragma once

#include <functional>
#include <string_view>

namespace bench {

// Plays the demo's scripts headless, without writing pictures, up to the moment its shot
// `shot` (e.g. "07-checkup.png") would be taken, and there calls `measure`; the run ends.
void atDemoMoment(std::string_view shot, const std::function<void()>& measure);

// The demo's scripts as one play-through without its shots.
std::string playThroughScript();

}  // namespace bench
