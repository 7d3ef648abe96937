#pragma once

#include "engine/layer.h"

namespace game {

// One touch of the set, in the layer's own coordinates: a design-space point, also while
// the scene is squeezed for a banner.
inline engine::Vec2 touchPoint(const engine::Layer& layer, const engine::TouchSet& touches) {
    if (touches.empty()) return {};
    return layer.convertTouchToNodeSpace(*touches.front());
}

}  // namespace game
