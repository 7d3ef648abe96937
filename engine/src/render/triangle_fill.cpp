/*
 * Fills a textured quad triangle by triangle, stepping in integer arithmetic. draw cuts the
 * corners to whole pixels and splits the quad into two or four triangles; triangle then walks the
 * pixel box of each, carrying three edge weights that tell whether a pixel centre is inside and,
 * as shares of the area, which texel it shows. A row's texels gather in line_ and are combined
 * with the target in one call.
 */
#include "triangle_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pixel_combine.h"
#include "pixel_rect.h"
#include "quad_fan.h"

namespace engine::render {

namespace {

// Twice the triangle's signed area, positive when a, b, c run clockwise on screen, where y grows
// downwards: (0,0), (2,0), (0,2) gives 4.
int cross(int ax, int ay, int bx, int by, int cx, int cy) { return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax); }

// A pixel centre exactly on an edge shared by two triangles must belong to just one, or it would
// be blended twice. Clockwise, a top edge runs right and a left edge runs up; the other winding
// reverses both.
bool topLeft(int ax, int ay, int bx, int by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

// A triangle's texel coordinates on one axis run up to, not onto, the largest of them.
void lastTexelInside(int& a, int& b, int& c) {
    const int most = std::max({a, b, c});
    // Coordinates 0, 64, 64 become 0, 63, 63, but three equal ones stay as they are.
    if (most == std::min({a, b, c})) return;
    for (int* t : {&a, &b, &c})
        if (*t == most) --*t;
}

// n / d rounded down (d > 0), kept as quotient and remainder while n grows by fixed steps.
struct Quotient {
    // r stays within 0..d-1, so one carry in add is enough. Division truncates towards zero, hence
    // the correction: -7 / 3 gives -2 remainder -1, which becomes -3 remainder 2.
    std::int64_t q, r, d;
    Quotient(std::int64_t n, std::int64_t divisor) : d(divisor) {
        q = n / d, r = n % d;
        if (r < 0) r += d, --q;
    }
    void add(const Quotient& step) {
        q += step.q, r += step.r;
        if (r >= d) r -= d, ++q;
    }
};

}  // namespace

void TriangleFill::draw(const PixelRows& target, const PixelRows& source, const Quad& quad, Split split, Mix mode) {
    auto vertex = [&source](Vec2 at, Vec2 uv) {
        return Vertex{int(at.x) * 2, int(at.y) * 2, int(uv.x * float(source.width)), int(uv.y * float(source.height))};
    };
    Vertex v[5];
    for (int i = 0; i < 4; ++i) v[i] = vertex(quad.corner[i], quad.uv[i]);
    if (split == Split::Diagonal) {
        triangle(target, source, v[0], v[1], v[2], quad.color, mode);
        triangle(target, source, v[0], v[2], v[3], quad.color, mode);
        return;
    }
    const FanCentre centre = fanCentre(quad);
    v[4] = vertex(centre.corner, centre.uv);
    for (int i = 0; i < 4; ++i) triangle(target, source, v[4], v[i], v[(i + 1) % 4], quad.color, mode);
}

void TriangleFill::triangle(const PixelRows& target, const PixelRows& source, Vertex d0, Vertex d1, Vertex d2,
                            Color4B color, Mix mode) {
    int area = cross(d0.x, d0.y, d1.x, d1.y, d2.x, d2.y);
    if (area == 0) return;
    lastTexelInside(d0.u, d1.u, d2.u);
    lastTexelInside(d0.v, d1.v, d2.v);
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // Corners are even numbers of half pixels, so halving is exact: 20..28 gives pixels 10 to 13,
    // with centres at 21 to 27.
    const auto onTarget =
        intersect({minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1}, {0, 0, target.width, target.height});
    if (!onTarget) return;
    const PixelRect box = *onTarget;

    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area = std::abs(area);
    // Each weight steps by these along a row (x) and from row to row (y), in half pixels.
    const int x0 = sign * (d1.y - d2.y) * 2, x1 = sign * (d2.y - d0.y) * 2, x2 = sign * (d0.y - d1.y) * 2;
    const int y0 = sign * (d2.x - d1.x) * 2, y1 = sign * (d0.x - d2.x) * 2, y2 = sign * (d1.x - d0.x) * 2;
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;
    // Each weight belongs to the corner opposite its edge and the three sum to area, so the texel
    // formula needs only w0 and w1.
    int row0 = sign * cross(d1.x, d1.y, d2.x, d2.y, px, py);
    int row1 = sign * cross(d2.x, d2.y, d0.x, d0.y, px, py);
    int row2 = sign * cross(d0.x, d0.y, d1.x, d1.y, px, py);
    // In integers w - 1 >= 0 means w > 0, so the bias shuts out centres exactly on an edge that is
    // neither top nor left.
    const int bias0 = topLeft(d1.x, d1.y, d2.x, d2.y, clockwise) ? 0 : -1;
    const int bias1 = topLeft(d2.x, d2.y, d0.x, d0.y, clockwise) ? 0 : -1;
    const int bias2 = topLeft(d0.x, d0.y, d1.x, d1.y, clockwise) ? 0 : -1;
    // The texel is (w0 * (t0 - t2) + w1 * (t1 - t2) + t2 * area) / area on each axis.
    const std::int64_t du0 = d0.u - d2.u, du1 = d1.u - d2.u, dv0 = d0.v - d2.v, dv1 = d1.v - d2.v;
    const Quotient stepU(x0 * du0 + x1 * du1, area), stepV(x0 * dv0 + x1 * dv1, area);

    const PixelCombine combine{mode,
                               {color.r, color.g, color.b, color.a},
                               color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255,
                               false};
    line_.resize(std::size_t(box.w));
    for (int y = 0; y < box.h; ++y, row0 += y0, row1 += y1, row2 += y2) {
        int w0 = row0, w1 = row1, w2 = row2;
        int x = 0;
        // The triangle is convex: one run a row.
        while (x < box.w && !(w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0)) ++x, w0 += x0, w1 += x1, w2 += x2;
        if (x == box.w) continue;
        const int first = x;
        Quotient u(w0 * du0 + w1 * du1 + std::int64_t(d2.u) * area, area);
        Quotient v(w0 * dv0 + w1 * dv1 + std::int64_t(d2.v) * area, area);
        int n = 0;
        for (; x < box.w && w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0; ++x, ++n) {
            // A flat axis is not taken back a texel: three corners at 64 in a picture 64 wide stay
            // at 64, and the clamp brings them to 63.
            const int tu = std::clamp(int(u.q), 0, source.width - 1), tv = std::clamp(int(v.q), 0, source.height - 1);
            line_[std::size_t(n)] = source.pixels[std::size_t(tv) * source.pitch + tu];
            w0 += x0, w1 += x1, w2 += x2;
            u.add(stepU), v.add(stepV);
        }
        combine.row(target.pixels + std::size_t(box.y + y) * target.pitch + box.x + first, line_.data(), n);
    }
}

}  // namespace engine::render
