#pragma once

#include "engine/node.h"

namespace game {

// Plain sprites that serve as buttons carry their state in their opacity.
inline constexpr int kActiveOpacity = 255;
inline constexpr int kInactiveOpacity = 150;

inline bool hits(const engine::Node* node, engine::Vec2 point) { return node->boundingBox().contains(point); }

// A tap counts only on an active button.
inline bool tapsActive(const engine::Node* node, engine::Vec2 point) {
    return node->opacity() == kActiveOpacity && hits(node, point);
}

}  // namespace game
