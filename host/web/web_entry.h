#pragma once

#include "sim/simulator.h"
#include "webgl_canvas.h"

namespace host::web {

// The game as the page drives it: its native initialisation, and screenshots drawn by the
// GL ES renderer on the canvas, which keeps showing them.
GameEntry webEntry(WebGlCanvas& canvas);

}  // namespace host::web
