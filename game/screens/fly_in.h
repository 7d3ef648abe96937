#pragma once

#include <string>

#include "engine/sprite.h"
#include "game/toolkit/design_space.h"

namespace game {

// A sprite at design scale that waits, then moves from its start point to its rest point.
engine::Sprite* addFlyingSprite(engine::Node* parent, const DesignSpace& ds, const std::string& file, engine::Vec2 from,
                                engine::Vec2 to, double delay, double duration, int z);

// A cloud of the selection screens: flies in after 1.0 s in 1.2 s and pulses for ever.
engine::Sprite* addSelectionCloud(engine::Node* parent, const DesignSpace& ds, engine::Vec2 from, engine::Vec2 to);

}  // namespace game
