#pragma once

// Paths shared by the face painters of mothers and babies.

#include "canvas.h"

namespace pictures {

// An eye outline with pointed corners, centred at (cx, cy) in pixels; half width a, half height b.
void almond_path(Canvas& c, double cx, double cy, double a, double b);

// Two eyes `gap` apart around (cx, cy) on an oval patch of skin of w x h; close 0 open, 1 shut.
void eye_pair(Canvas& c, double cx, double cy, double w, double h, double gap, double close, Rgba skin, Rgba iris);

}  // namespace pictures
