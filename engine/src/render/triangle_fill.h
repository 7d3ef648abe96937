#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/quad.h"
#include "surface_copy.h"

namespace engine::render {

// Draws turned quads of whole pictures (texture coordinates 0 and 1) onto a surface with the
// same pixels as SDL's software renderer draws their two triangles (0, 1, 2 and 0, 2, 3):
// vertices cut to whole pixels, the top-left fill rule at pixel centres, texels found by its
// integer interpolation over the picture's last texel, then modulation and blending with its
// generic blitter's arithmetic.
class TriangleFill {
public:
    // `mode` is SDL_BLENDMODE_BLEND or _ADD; `source` covers the whole picture.
    void draw(const PixelRows& target, const PixelRows& source, const Quad& quad, SDL_BlendMode mode);

private:
    struct Vertex {
        int x, y;  // half pixels
        int u, v;  // texels
    };
    void triangle(const PixelRows& target, const PixelRows& source, Vertex a, Vertex b, Vertex c, Color4B color,
                  SDL_BlendMode mode);

    // The texels of one row's run, reused from row to row.
    std::vector<std::uint32_t> line_;
};

}  // namespace engine::render
