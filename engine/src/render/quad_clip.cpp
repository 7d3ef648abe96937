#include "quad_clip.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

struct Box {
    double x0, y0, x1, y1;
};

Box bounds(const Quad& q) {
    Box b{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
    for (const Vec2& c : q.corner) {
        b.x0 = std::min<double>(b.x0, c.x), b.x1 = std::max<double>(b.x1, c.x);
        b.y0 = std::min<double>(b.y0, c.y), b.y1 = std::max<double>(b.y1, c.y);
    }
    return b;
}

// Widens [p0, p1] (a stretch of the quad's own axis, 0..1) so that the texel coordinate
// t(p) = t0 + p * (t1 - t0) lands on whole texels at both ends, staying within 0..1.
void snapToTexels(double& p0, double& p1, double t0, double t1) {
    const double span = t1 - t0;
    if (std::fabs(span) < 1e-9) return;
    double a = t0 + p0 * span, b = t0 + p1 * span;
    if (a > b) std::swap(a, b);
    a = std::floor(a + 1e-6), b = std::ceil(b - 1e-6);
    double q0 = (a - t0) / span, q1 = (b - t0) / span;
    if (q0 > q1) std::swap(q0, q1);
    p0 = std::max(0.0, q0), p1 = std::min(1.0, q1);
}

}  // namespace

std::optional<Quad> clipToTarget(const Quad& q, Size target, int textureWidth, int textureHeight) {
    for (int i = 0; i < 4; ++i)
        if (!finite(q.corner[i]) || !finite(q.uv[i])) return std::nullopt;
    const Box b = bounds(q);
    if (b.x1 < 0 || b.y1 < 0 || b.x0 > target.width || b.y0 > target.height) return std::nullopt;
    if (b.x0 >= 0 && b.y0 >= 0 && b.x1 <= target.width && b.y1 <= target.height) return q;

    // The quad is the parallelogram c0 + s * (c1 - c0) + t * (c3 - c0), s and t in 0..1, its
    // texture coordinates following the same s and t. The visible part of the target maps
    // back into (s, t); the box around that is what can show.
    const double ex = double(q.corner[1].x) - q.corner[0].x, ey = double(q.corner[1].y) - q.corner[0].y;
    const double fx = double(q.corner[3].x) - q.corner[0].x, fy = double(q.corner[3].y) - q.corner[0].y;
    const double det = ex * fy - ey * fx;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const double vx0 = std::max(0.0, b.x0), vy0 = std::max(0.0, b.y0);
    const double vx1 = std::min<double>(target.width, b.x1), vy1 = std::min<double>(target.height, b.y1);
    double s0 = 1, s1 = 0, t0 = 1, t1 = 0;
    for (double x : {vx0, vx1})
        for (double y : {vy0, vy1}) {
            const double dx = x - q.corner[0].x, dy = y - q.corner[0].y;
            const double s = (dx * fy - dy * fx) / det, t = (ex * dy - ey * dx) / det;
            s0 = std::min(s0, s), s1 = std::max(s1, s);
            t0 = std::min(t0, t), t1 = std::max(t1, t);
        }
    s0 = std::max(0.0, s0), s1 = std::min(1.0, s1);
    t0 = std::max(0.0, t0), t1 = std::min(1.0, t1);
    if (!(s0 < s1) || !(t0 < t1)) return std::nullopt;
    auto at = [&q, ex, ey, fx, fy](double s, double t) {
        return Vec2{float(q.corner[0].x + s * ex + t * fx), float(q.corner[0].y + s * ey + t * fy)};
    };
    auto uvAt = [&q](double s, double t) {
        return Vec2{float(q.uv[0].x + s * (double(q.uv[1].x) - q.uv[0].x) + t * (double(q.uv[3].x) - q.uv[0].x)),
                    float(q.uv[0].y + s * (double(q.uv[1].y) - q.uv[0].y) + t * (double(q.uv[3].y) - q.uv[0].y))};
    };
    auto part = [&](double s0, double s1, double t0, double t1) {
        Quad clipped = q;
        const double s[4] = {s0, s1, s1, s0}, t[4] = {t0, t0, t1, t1};
        for (int i = 0; i < 4; ++i) {
            clipped.corner[i] = at(s[i], t[i]);
            clipped.uv[i] = uvAt(s[i], t[i]);
        }
        return clipped;
    };
    // Whole texels keep the sampling exact while a texel is small; a magnified one would
    // widen the part far past the target again.
    double ws0 = s0, ws1 = s1, wt0 = t0, wt1 = t1;
    snapToTexels(ws0, ws1, double(q.uv[0].x) * textureWidth, double(q.uv[1].x) * textureWidth);
    snapToTexels(wt0, wt1, double(q.uv[0].y) * textureHeight, double(q.uv[3].y) * textureHeight);
    const Quad widened = part(ws0, ws1, wt0, wt1);
    const Box w = bounds(widened);
    const bool nearTarget = w.x0 >= -double(target.width) && w.y0 >= -double(target.height) &&
                            w.x1 <= 2.0 * target.width && w.y1 <= 2.0 * target.height;
    return nearTarget ? widened : part(s0, s1, t0, t1);
}

}  // namespace engine::render
