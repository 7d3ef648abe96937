#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/render/quad.h"
#include "pixel_rect.h"

namespace engine::render {

// A quad that is an upright rectangle on the target, drawn as a plain copy of part of its
// picture: far cheaper than triangles.
struct AxisAlignedCopy {
    PixelRect source;  // texture pixels
    Rect destination;  // target pixels, origin top left
    bool flipX = false;
    bool flipY = false;
};

// Nothing when the quad is turned (by anything but half turns, which are flips).
std::optional<AxisAlignedCopy> asCopy(const Quad& quad, int textureWidth, int textureHeight);

}  // namespace engine::render
