#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "pixel_mix.h"
#include "surface_copy.h"

namespace engine::render {

// Draws turned quads (of a whole picture or a part of one) onto a surface with the
// same pixels as SDL's software renderer draws their triangles: vertices cut to whole pixels,
// the top-left fill rule at pixel centres, texels found by its integer interpolation (each
// triangle's largest texel coordinate on an axis taken back to the texel before it), then
// modulation and blending with its generic blitter's arithmetic.
class TriangleFill {
public:
    // Two triangles across the diagonal (0, 1, 2 and 0, 2, 3), or a fan of four about the
    // centre, as a quarter turn goes.
    enum class Split { Diagonal, Fan };

    // `mode` is Blend or Add; `source` covers the whole picture.
    void draw(const PixelRows& target, const PixelRows& source, const Quad& quad, Split split, Mix mode);

private:
    struct Vertex {
        int x, y;  // half pixels
        int u, v;  // texels
    };
    void triangle(const PixelRows& target, const PixelRows& source, Vertex a, Vertex b, Vertex c, Color4B color,
                  Mix mode);

    // The texels of one row's run, reused from row to row.
    std::vector<Pixel> line_;
};

}  // namespace engine::render
