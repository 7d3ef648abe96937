#pragma once

#include "sim/simulator.h"

namespace host {

// The game as the hosts drive it: its native initialisation and offscreen screenshots.
GameEntry gameEntry();

}  // namespace host
