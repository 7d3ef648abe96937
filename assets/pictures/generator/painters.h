#pragma once

// Every shape a manifest can name, and the painter that draws it. Each painter draws the whole
// picture into a fresh, transparent canvas of the entry's size.

#include <span>
#include <string>

#include "canvas.h"
#include "manifest.h"

namespace pictures {

using Painter = void (*)(Canvas&, const PictureEntry&);

struct Shape {
    const char* name;
    Painter paint;
};

// A cable or hose: a cubic curve from (x0, y0) to (x3, y3), outlined a shade darker.
void cable(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
           Rgba colour, double width);

// Null when no painter draws that shape.
Painter find_painter(const std::string& shape);

// The groups, one per source file.
std::span<const Shape> scenery_shapes();
std::span<const Shape> interface_shapes();
std::span<const Shape> checkup_shapes();
std::span<const Shape> zoom_shapes();
std::span<const Shape> examination_shapes();
std::span<const Shape> delivery_shapes();
std::span<const Shape> care_shapes();
std::span<const Shape> face_shapes();
std::span<const Shape> mother_shapes();
std::span<const Shape> baby_shapes();
std::span<const Shape> effect_shapes();

}  // namespace pictures
