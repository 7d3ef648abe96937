#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

namespace game {

// The magnifying glass of the two zoom views: the glass, its ring and a window onto a
// picture that shows, under the glass, the part of the picture the finger points at.
struct ZoomLens {
    engine::Sprite* window = nullptr;
    engine::Sprite* magnifier = nullptr;
    engine::Sprite* ring = nullptr;
    // How far left of the finger the picture window starts, in texture pixels.
    float windowLeft = 0;

    // The window's texture rect before the first touch, placed at (200, 200).
    void frameAtRest() const;
    // Glass, window and ring to the finger. The window's height is taken from its current
    // texture rect, so the first touch after the build uses the build's smaller window.
    void follow(engine::Layer& layer, engine::Vec2 finger) const;
};

}  // namespace game
