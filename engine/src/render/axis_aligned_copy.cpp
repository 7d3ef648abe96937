#include "axis_aligned_copy.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

bool negligible(float part, float whole) { return std::fabs(part) <= 1e-3f * std::fabs(whole); }

}  // namespace

std::optional<AxisAlignedCopy> asCopy(const Quad& q, int textureWidth, int textureHeight) {
    // Corner 0 to 1 runs along the picture's x, corner 0 to 3 along its y.
    const Vec2 across = q.corner[1] - q.corner[0];
    const Vec2 up = q.corner[3] - q.corner[0];
    if (!negligible(across.y, across.x) || !negligible(up.x, up.y)) return std::nullopt;

    const float w = float(textureWidth), h = float(textureHeight);
    const float u0 = q.uv[0].x * w, u1 = q.uv[1].x * w;
    const float v0 = q.uv[0].y * h, v3 = q.uv[3].y * h;
    AxisAlignedCopy c;
    c.source.x = int(std::lround(std::min(u0, u1)));
    c.source.y = int(std::lround(std::min(v0, v3)));
    c.source.w = int(std::lround(std::max(u0, u1))) - c.source.x;
    c.source.h = int(std::lround(std::max(v0, v3))) - c.source.y;
    if (c.source.w <= 0 || c.source.h <= 0) return std::nullopt;

    const float x0 = std::min(q.corner[0].x, q.corner[1].x), x1 = std::max(q.corner[0].x, q.corner[1].x);
    const float y0 = std::min(q.corner[0].y, q.corner[3].y), y1 = std::max(q.corner[0].y, q.corner[3].y);
    c.destination = Rect(x0, y0, x1 - x0, y1 - y0);
    // The picture's x and the target's x run the same way unless flipped; its rows run
    // down like the target's.
    c.flipX = across.x * (u1 - u0) < 0;
    c.flipY = up.y * (v3 - v0) < 0;
    return c;
}

}  // namespace engine::render
