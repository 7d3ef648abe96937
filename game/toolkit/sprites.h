#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "game/toolkit/design_space.h"

namespace game {

// A sprite of the picture at the position, with its scale, added to the parent at z.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, float scaleX,
                          float scaleY, int z);
// A picture at a design-space point, at the design-space scale, added to the parent at z.
engine::Sprite* addDesignPicture(engine::Node& parent, const DesignSpace& ds, const char* file, engine::Vec2 at, int z);

// A picture and its design-space point, as the scenes' layout tables list them.
struct DesignPicture {
    const char* file;
    engine::Vec2 at;
};
engine::Sprite* addDesignPicture(engine::Node& parent, const DesignSpace& ds, const DesignPicture& picture, int z);

}  // namespace game
