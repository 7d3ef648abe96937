/*
 * Switches a tool between two sprites, a panel icon and an in-use picture, showing one and hiding
 * the other. addToolPair builds both and records their resting place and z-order; pickUp or dragTo
 * then lifts the in-use sprite, and sendHome puts both back. The methods take points in layer
 * coordinates, while ToolLayout holds design points that addToolPair converts.
 */
#include "game/phases/frame/tool_pair.h"

#include "game/phases/frame/hit_test.h"
#include "game/toolkit/design_space.h"

namespace game {

// Both sprites get the code, so hasCode and inUseHasCode agree afterwards.
void ToolPair::setCode(int code) {
    icon->setOpacity(code);
    inUse->setOpacity(code);
}

void ToolPair::pickUp(engine::Vec2 at, int dragZ) {
    icon->setVisible(false);
    inUse->setVisible(true);
    inUse->setPosition(at);
    if (engine::Node* layer = inUse->parent()) layer->reorderChild(inUse, dragZ);
}

void ToolPair::follow(engine::Vec2 at) {
    icon->setVisible(false);
    inUse->setVisible(true);
    inUse->setPosition(at);
}

bool ToolPair::arrivedAt(const engine::Rect& target) const { return meets(*inUse, target); }

bool ToolPair::dragTo(engine::Vec2 at, int dragZ, const engine::Rect& target) {
    follow(at);
    // Set again at each step, since follow leaves the z-order alone.
    if (engine::Node* layer = inUse->parent()) layer->reorderChild(inUse, dragZ);
    return arrivedAt(target);
}

void ToolPair::lockAt(engine::Vec2 working) { inUse->setPosition(working); }

void ToolPair::showIconOnly() {
    icon->setPosition(home);
    icon->setVisible(true);
    inUse->setVisible(false);
}

void ToolPair::sendHome() {
    showIconOnly();
    // showIconOnly does not undo the z-order of a drag.
    if (engine::Node* layer = inUse->parent()) layer->reorderChild(inUse, idleZ);
}

ToolPair addToolPair(engine::Node& layer, const ToolLayout& layout, int code) {
    const DesignSpace ds = DesignSpace::read();
    auto icon = engine::Sprite::create(layout.iconFile);
    icon->setScale(ds.sx, ds.sy);
    icon->setPosition(ds.point(layout.home.x, layout.home.y));
    icon->setOpacity(code);
    auto inUse = engine::Sprite::create(layout.inUseFile);
    inUse->setScale(ds.sx, ds.sy);
    inUse->setPosition(ds.point(layout.inUseStart.x, layout.inUseStart.y));
    inUse->setOpacity(code);
    inUse->setVisible(false);

    ToolPair tool;
    // Read before the icon is moved away; the point is already converted, so showIconOnly uses it
    // as it is.
    tool.home = icon->position();
    tool.icon = layer.addChild(std::move(icon), layout.iconZ);
    tool.idleZ = layout.inUseZ;
    tool.inUse = layer.addChild(std::move(inUse), layout.inUseZ);
    return tool;
}

}  // namespace game
