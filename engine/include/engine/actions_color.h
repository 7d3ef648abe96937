#pragma once

#include "engine/action.h"

namespace engine {

// Opacity runs from the target's value at the start, rounded to the nearest integer.
ActionPtr fadeTo(double duration, int opacity);
ActionPtr fadeIn(double duration);   // to 255
ActionPtr fadeOut(double duration);  // to 0

// Tint from the target's colour at the start, each channel rounded to the nearest integer.
ActionPtr tintTo(double duration, unsigned char r, unsigned char g, unsigned char b);

}  // namespace engine
