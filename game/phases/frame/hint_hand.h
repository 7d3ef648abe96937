#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace game {

// The hand ("Quillmoor Hand.png") that points at a tool's target, in its two styles:
//
// - check-up: hidden until its tool is held; the scene's hint member, scheduled every 0.2 s
//   while the tool is held, calls point(), which shows the hand and starts a new 0.5 s move
//   to A and 0.5 s to B; the overlapping moves make it shuttle between A and B.
//
//     void stetho_hint() { tool(ToolId::Stethoscope).hand.point(); }
//     void stetho_sch() { schedule<&level_1::stetho_hint>(0.2); }
//
// - examination: moves endlessly between two points from the build on (1 s each way) and is
//   only shown or hidden.
//
// Plain pointer; the scene layer owns the sprite. Points are design-space points.
class HintHand {
public:
    HintHand() = default;
    // Check-up style, at 0.6 of the design scale, hidden at its rest position.
    static HintHand shuttling(engine::Node& layer, engine::Vec2 rest, engine::Vec2 a, engine::Vec2 b, int z);
    // Examination style, at scale 0.7, hidden at the first point, already moving.
    static HintHand looping(engine::Node& layer, engine::Vec2 first, engine::Vec2 second, int z);

    void point();
    void show() { hand_->setVisible(true); }
    void hide() { hand_->setVisible(false); }
    engine::Sprite* sprite() const { return hand_; }

private:
    HintHand(engine::Sprite* hand, engine::Vec2 a, engine::Vec2 b) : hand_(hand), a_(a), b_(b) {}

    engine::Sprite* hand_ = nullptr;
    engine::Vec2 a_, b_;
};

}  // namespace game
