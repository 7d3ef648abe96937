#pragma once

#include "engine/geometry.h"

namespace host {

// Point `i` of a straight stroke from `from` to `to` in `n` even steps: point n is `to`.
inline engine::Vec2 strokePoint(engine::Vec2 from, engine::Vec2 to, long i, long n) {
    const float f = float(i) / float(n);
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

}  // namespace host
