#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace host {

// Where the design is drawn in a window of `window` pixels: the largest rectangle of the design's
// shape, centred, with bars on the two other sides; or, stretched, the whole window (the exact
// fit the game was designed with, which distorts a window of another shape).
SDL_Rect letterbox(engine::Size window, engine::Size design, bool stretch);

}  // namespace host
