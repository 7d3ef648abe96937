/*
 * Compares node bounding boxes with touch points and with targets given in design units, which are
 * scaled here.
 */
#include "game/phases/frame/hit_test.h"

#include "game/toolkit/design_space.h"

namespace game {

bool touches(const engine::Node& node, engine::Vec2 point) { return node.boundingBox().contains(point); }

engine::Rect targetSquare(float x, float y) { return targetRect(x, y, 1, 1); }

engine::Rect targetRect(float x, float y, float width, float height) {
    const DesignSpace ds = DesignSpace::read();
    // The size scales like the corner: with sx = sy = 2, targetSquare(10, 20) gives {20, 40, 2,
    // 2}.
    return {ds.sx * x, ds.sy * y, ds.sx * width, ds.sy * height};
}

bool meets(const engine::Node& node, const engine::Rect& target) { return node.boundingBox().intersects(target); }

}  // namespace game
