#pragma once

#include <cmath>

#include "engine/render/quad.h"

namespace engine::render {

// SDL's software renderer draws an axis-aligned pair of triangles as a plain copy, which
// loses a quarter turn of the picture; such a quad goes as a fan of four triangles about its
// centre instead, in every renderer that draws as SDL does.
inline bool quarterTurned(const Quad& q) {
    const float dx = q.corner[1].x - q.corner[0].x;
    const float dy = q.corner[1].y - q.corner[0].y;
    return std::fabs(dx) <= 1e-3f * std::fabs(dy);
}

// The vertex the fan's four triangles share: the quad's centre, with the texture's.
struct FanCentre {
    Vec2 corner, uv;
};
inline FanCentre fanCentre(const Quad& q) { return {(q.corner[0] + q.corner[2]) * 0.5f, (q.uv[0] + q.uv[2]) * 0.5f}; }

}  // namespace engine::render
