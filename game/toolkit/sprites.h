#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"

namespace game {

// A sprite of the picture at the position, with its scale, added to the parent at z.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, float scaleX,
                          float scaleY, int z);

}  // namespace game
