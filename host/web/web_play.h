#pragma once

#include "webgl_canvas.h"

namespace host::web {

// The game in the page, as the player meets it: drawn on the canvas at 60 frames a second,
// with Web Audio, the settings kept in the browser's storage, and the page's input. The
// page delivers its events through the maternity_* functions below; each arrives between
// frames. Returns once the frame loop runs (the browser drives it from then on); 1 when
// the browser offers no WebGL.
int playMain(WebGlCanvas& canvas);

}  // namespace host::web

extern "C" {
// A finger: phase 0 down, 1 moved, 2 up, 3 cancelled; `id` tells the fingers apart; the point
// is in canvas pixels, origin top left.
void maternity_touch(int phase, int id, float x, float y);
void maternity_back();
// The page was hidden (0) or shown again (1).
void maternity_visible(int visible);
// The canvas's drawing buffer now has this size.
void maternity_resize(int width, int height);
}
