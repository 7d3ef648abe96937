/*
 * Creates sprites and hands them to a parent node. Both design-picture forms end in addSprite,
 * which takes final coordinates and scales; they convert from design space first.
 */
#include "game/toolkit/sprites.h"

namespace game {

// The parent takes over the sprite, so the returned pointer does not own it.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, float scaleX,
                          float scaleY, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return parent->addChild(std::move(sprite), z);
}

// Position and size use the same factor on each axis, so pictures that meet edge to edge in the
// design still meet on screen.
engine::Sprite* addDesignPicture(engine::Node& parent, const DesignSpace& ds, const char* file, engine::Vec2 at,
                                 int z) {
    return addSprite(&parent, file, ds.point(at.x, at.y), ds.sx, ds.sy, z);
}

engine::Sprite* addDesignPicture(engine::Node& parent, const DesignSpace& ds, const DesignPicture& picture, int z) {
    return addDesignPicture(parent, ds, picture.file, picture.at, z);
}

}  // namespace game
