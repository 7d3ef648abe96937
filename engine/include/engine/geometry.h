/*
 * Holds small value types for 2-D points, sizes, rectangles, transforms and colours. An Affine
 * maps a Vec2 or a Rect from one coordinate space to another, multiplication chains such mappings,
 * and inverted() gives the mapping back. Nothing here shares state, so copies are independent.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Exact comparison with no tolerance, so values that differ only by rounding are unequal, and
    // a NaN equals nothing.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle; contains and intersects count the edges as inside. An empty one
// (zero width or height, as a sprite drawn at scale 0 has) holds no point and meets nothing; both
// are false for anything NaN.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size{w, h} {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }

    // Negating the > 0 tests makes a negative or NaN size empty too; testing <= 0 would let NaN
    // through.
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }

    constexpr bool contains(Vec2 p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && maxX() >= o.minX() && o.maxX() >= minX() && maxY() >= o.minY() &&
               o.maxY() >= minY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // These defaults are the identity transform, which identity() relies on when it returns {}.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this * other: apply other first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // The other's translation goes through this one's linear part: a scale by 2 times
        // translation(3, 0) has tx 6, the reverse order 3.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Affine inverted() const {
        const float det = a * d - b * c;
        // A transform flattened by a zero scale has no inverse; identity avoids dividing by zero,
        // and points then come back unchanged.
        if (det == 0) return identity();
        const float inv = 1.0f / det;
        // Scale 2 with translation (10, 20) has det 4 and inverts to scale 0.5 with translation
        // (-5, -10).
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        // Rotation can make any corner the extreme, so all four are mapped: a quarter turn (x, y)
        // to (-y, x) takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
        const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                           apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

struct Color3 {
    unsigned char r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace engine
