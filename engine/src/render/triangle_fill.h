#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/quad.h"
#include "surface_copy.h"

namespace engine::render {

// The vertex a fan of four triangles shares: the quad's centre, with the texture's.
struct FanCentre {
    Vec2 corner, uv;
};
inline FanCentre fanCentre(const Quad& q) { return {(q.corner[0] + q.corner[2]) * 0.5f, (q.uv[0] + q.uv[2]) * 0.5f}; }

// Draws turned quads of whole pictures (texture coordinates 0 and 1) onto a surface with the
// same pixels as SDL's software renderer draws their triangles: vertices cut to whole pixels,
// the top-left fill rule at pixel centres, texels found by its integer interpolation (each
// triangle's largest texel coordinate on an axis taken back to the texel before it), then
// modulation and blending with its generic blitter's arithmetic.
class TriangleFill {
public:
    // Two triangles across the diagonal (0, 1, 2 and 0, 2, 3), or a fan of four about the
    // centre, as a quarter turn goes.
    enum class Split { Diagonal, Fan };

    // `mode` is SDL_BLENDMODE_BLEND or _ADD; `source` covers the whole picture.
    void draw(const PixelRows& target, const PixelRows& source, const Quad& quad, Split split, SDL_BlendMode mode);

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
