#pragma once

#include <cstdint>
#include <vector>

#include "axis_aligned_copy.h"
#include "engine/render/quad.h"
#include "pixel_mix.h"

namespace engine::render {

// Pixels in memory, rows from the top; pitch in pixels.
struct PixelRows {
    Pixel* pixels;
    int pitch;
    int width;
    int height;
};

// Draws upright copies onto a surface with the same pixels as SDL's software renderer
// (nearest texel at the centre of each target pixel over the whole destination, then
// modulation and blending with its integer arithmetic), but only over the part that lands
// on the target: SDL stretches a picture crossing the edge whole into a scratch surface.
class SurfaceCopy {
public:
    // `source` covers the whole picture.
    void draw(const PixelRows& target, const PixelRows& source, const AxisAlignedCopy& copy, Mix mode,
              Color4B modulation);

private:
    // The picture's column for each target column drawn and the row read through them,
    // reused from copy to copy.
    std::vector<int> columns_;
    std::vector<Pixel> line_;
};

}  // namespace engine::render
