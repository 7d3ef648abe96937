/*
 * Trims a textured rectangle to a visible area and to its picture, then turns it into a quad. Each
 * axis is cut on its own, first in node space and then in texture space, and every cut moves both
 * ranges together so the mapping between them stays the same.
 */
#include "textured_rect.h"

#include <algorithm>

namespace engine::render {

namespace {

// One axis: node coordinates l0 < l1 carrying texture coordinates t0, t1.
struct Axis {
    float l0, l1, t0, t1;

    float textureAt(float l) const { return t0 + (l - l0) * (t1 - t0) / (l1 - l0); }
    float nodeAt(float t) const { return l0 + (t - t0) * (l1 - l0) / (t1 - t0); }

    bool restrictNode(float lo, float hi) {
        const float a = std::max(l0, lo);
        const float b = std::min(l1, hi);
        // Written negated so that a NaN bound also counts as empty.
        if (!(a < b)) return false;
        // Both ends are read before any field changes, as textureAt works from the old range.
        const float ta = textureAt(a);
        const float tb = textureAt(b);
        l0 = a, l1 = b, t0 = ta, t1 = tb;
        return true;
    }

    bool restrictTexture(float lo, float hi) {
        // A constant texture coordinate has no slope for nodeAt to divide by, so the stretch is
        // kept or dropped whole.
        if (t0 == t1) return t0 >= lo && t0 <= hi;
        const bool forward = t0 < t1;
        const float a = std::max(std::min(t0, t1), lo);
        const float b = std::min(std::max(t0, t1), hi);
        if (!(a < b)) return false;
        // A flipped axis takes the upper texture bound at its lower node end: node 0..10 carrying
        // 8..0, limited to 0..4, becomes node 5..10 carrying 4..0.
        const float n0 = forward ? a : b;
        const float n1 = forward ? b : a;
        const float m0 = nodeAt(n0);
        const float m1 = nodeAt(n1);
        l0 = m0, l1 = m1, t0 = n0, t1 = n1;
        return true;
    }
};

}  // namespace

std::optional<TexturedRect> clip(TexturedRect r, const Rect& visible, int width, int height) {
    Axis x{r.x0, r.x1, r.u0, r.u1};
    Axis y{r.y0, r.y1, r.v0, r.v1};
    // textureAt divides by the node length, so empty or reversed rectangles go first.
    if (!(x.l0 < x.l1) || !(y.l0 < y.l1)) return std::nullopt;
    if (!x.restrictNode(visible.minX(), visible.maxX()) || !y.restrictNode(visible.minY(), visible.maxY()))
        return std::nullopt;
    if (!x.restrictTexture(0, float(width)) || !y.restrictTexture(0, float(height))) return std::nullopt;
    return TexturedRect{x.l0, x.l1, y.l0, y.l1, x.t0, x.t1, y.t0, y.t1};
}

Quad toQuad(const TexturedRect& r, const Affine& toTarget, int width, int height, Color4B color) {
    const float w = float(width);
    const float h = float(height);
    Quad q;
    q.corner[0] = toTarget.apply(Vec2{r.x0, r.y0});
    q.corner[1] = toTarget.apply(Vec2{r.x1, r.y0});
    q.corner[2] = toTarget.apply(Vec2{r.x1, r.y1});
    q.corner[3] = toTarget.apply(Vec2{r.x0, r.y1});
    q.uv[0] = {r.u0 / w, r.v0 / h};
    q.uv[1] = {r.u1 / w, r.v0 / h};
    q.uv[2] = {r.u1 / w, r.v1 / h};
    q.uv[3] = {r.u0 / w, r.v1 / h};
    q.color = color;
    return q;
}

}  // namespace engine::render
