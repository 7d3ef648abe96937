#pragma once

#include "engine/director.h"
#include "engine/geometry.h"
#include "game/toolkit/services.h"

namespace game {

// The fixed portrait design every screen is laid out on.
inline constexpr engine::Size kDesignSize{768, 1024};

// The design and the factors every screen records when built. With the exact-fit design
// resolution both factors are 1; screens apply them all the same.
struct DesignSpace {
    engine::Size win;
    float sx = 1;
    float sy = 1;

    static DesignSpace read() {
        const engine::Size win = director().winSize();
        return {win, win.width / kDesignSize.width, win.height / kDesignSize.height};
    }
    engine::Vec2 point(float x, float y) const { return {sx * x, sy * y}; }
    // The uniform scale of buttons and the progress bar.
    float uniform() const { return (sx + sy) / 2.0f; }
};

}  // namespace game
