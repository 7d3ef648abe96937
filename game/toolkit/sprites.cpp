#include "game/toolkit/sprites.h"

namespace game {

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, float scaleX,
                          float scaleY, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    return parent->addChild(std::move(sprite), z);
}

}  // namespace game
