/*
 * Builds sprites that enter a screen from a start point; both functions hand the sprite to the
 * parent and return a plain pointer to it.
 */
#include "game/screens/fly_in.h"

#include "engine/actions.h"

namespace game {

engine::Sprite* addFlyingSprite(engine::Node* parent, const DesignSpace& ds, const std::string& file, engine::Vec2 from,
                                engine::Vec2 to, double delay, double duration, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(ds.point(from.x, from.y));
    sprite->setScale(ds.sx, ds.sy);
    sprite->runAction(engine::sequence(engine::delayTime(delay), engine::moveTo(duration, ds.point(to.x, to.y))));
    return parent->addChild(std::move(sprite), z);
}

engine::Sprite* addSelectionCloud(engine::Node* parent, const DesignSpace& ds, engine::Vec2 from, engine::Vec2 to) {
    engine::Sprite* cloud = addFlyingSprite(parent, ds, "cloude.png", from, to, 1.0, 1.2, 1);
    // Runs beside the flight from the start, as one changes the scale and the other the position.
    // A full pulse takes 2.0 s, down to 0.8 of the design scale and back.
    cloud->runAction(engine::repeatForever(
        engine::sequence(engine::scaleTo(1.0, 0.8f * ds.sx, 0.8f * ds.sy), engine::scaleTo(1.0, ds.sx, ds.sy))));
    return cloud;
}

}  // namespace game
