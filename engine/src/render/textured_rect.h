#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/render/quad.h"

namespace engine::render {

// An axis-aligned rectangle of node space mapped linearly onto texture pixels (rows from
// the top). The mapping may run backwards along an axis (a flip).
struct TexturedRect {
    float x0, x1, y0, y1;  // node space, x0 < x1, y0 < y1
    float u0, u1;          // texture x at x0 and at x1
    float v0, v1;          // texture y at y0 and at y1
};

// The part of `r` inside `visible` (node space) and inside the picture of the given size;
// nothing when that part is empty.
std::optional<TexturedRect> clip(TexturedRect r, const Rect& visible, int width, int height);

// The quad of a clipped rectangle under `toTarget`.
Quad toQuad(const TexturedRect& r, const Affine& toTarget, int width, int height, Color4B color);

}  // namespace engine::render
