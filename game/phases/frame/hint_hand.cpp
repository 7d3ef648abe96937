/*
 * Builds the pointing hand in two styles and moves it. Both factories convert design-space points
 * once, so the stored a_ and b_ are already scaled and point() can use them directly.
 */
#include "game/phases/frame/hint_hand.h"

#include "engine/actions.h"
#include "game/toolkit/design_space.h"

namespace game {

namespace {
constexpr const char* kHandPicture = "Quillmoor Hand.png";
}

HintHand HintHand::shuttling(engine::Node& layer, engine::Vec2 rest, engine::Vec2 a, engine::Vec2 b, int z) {
    const DesignSpace ds = DesignSpace::read();
    auto hand = engine::Sprite::create(kHandPicture);
    hand->setScale(0.6f * ds.sx, 0.6f * ds.sy);
    hand->setPosition(ds.point(rest.x, rest.y));
    hand->setVisible(false);
    return HintHand(layer.addChild(std::move(hand), z), ds.point(a.x, a.y), ds.point(b.x, b.y));
}

HintHand HintHand::looping(engine::Node& layer, engine::Vec2 first, engine::Vec2 second, int z) {
    const DesignSpace ds = DesignSpace::read();
    const engine::Vec2 from = ds.point(first.x, first.y);
    const engine::Vec2 to = ds.point(second.x, second.y);
    auto hand = engine::Sprite::create(kHandPicture);
    hand->setScale(0.7f);
    hand->setPosition(from);
    hand->setVisible(false);
    engine::Sprite* sprite = layer.addChild(std::move(hand), z);
    // The loop starts while the hand is still hidden, so show() reveals it wherever it happens to
    // be on its path.
    sprite->runAction(engine::repeatForever(engine::sequence(engine::moveTo(1.0, to), engine::moveTo(1.0, from))));
    return HintHand(sprite, from, to);
}

void HintHand::point() {
    // Each call shows the hand again and hide() stops no moves, so the repeating hint must be
    // cancelled before hiding lasts.
    hand_->setVisible(true);
    hand_->runAction(engine::sequence(engine::moveTo(0.5, a_), engine::moveTo(0.5, b_)));
}

}  // namespace game
