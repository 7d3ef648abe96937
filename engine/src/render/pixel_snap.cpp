#include "pixel_snap.h"

#include <cmath>

namespace engine::render {

namespace {

bool negligible(float part, float whole) { return std::fabs(part) <= 1e-3f * std::fabs(whole); }

}  // namespace

Quad snapUpright(const Quad& quad) {
    const Vec2 across = quad.corner[1] - quad.corner[0];
    const Vec2 up = quad.corner[3] - quad.corner[0];
    if (!negligible(across.y, across.x) || !negligible(up.x, up.y)) return quad;
    Quad q = quad;
    // Corners 0 and 3 share an x, as do 1 and 2; 0 and 1 share a y, as do 2 and 3.
    const float x0 = std::round(quad.corner[0].x), x1 = std::round(quad.corner[1].x);
    const float y0 = std::round(quad.corner[0].y), y1 = std::round(quad.corner[3].y);
    q.corner[0] = {x0, y0};
    q.corner[1] = {x1, y0};
    q.corner[2] = {x1, y1};
    q.corner[3] = {x0, y1};
    return q;
}

}  // namespace engine::render
