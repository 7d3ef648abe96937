#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "axis_aligned_copy.h"
#include "engine/render/quad.h"

namespace engine::render {

// 32-bit ARGB pixels in memory, rows from the top; pitch in pixels.
struct PixelRows {
    std::uint32_t* pixels;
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
    // `mode` is SDL_BLENDMODE_NONE, _BLEND or _ADD; `source` covers the whole picture.
    void draw(const PixelRows& target, const PixelRows& source, const AxisAlignedCopy& copy, SDL_BlendMode mode,
              Color4B modulation);

private:
    // The picture's column for each target column drawn and the row read through them,
    // reused from copy to copy.
    std::vector<int> columns_;
    std::vector<std::uint32_t> line_;
};

}  // namespace engine::render
