#pragma once

#include <algorithm>
#include <optional>

namespace engine::render {

// A rectangle of whole pixels (or texels), top left and size.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The part the two share; nothing when either is empty or they do not meet.
inline std::optional<PixelRect> intersect(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return std::nullopt;
    const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::render
