/*
 * Sizes a layer to the window and turns touch positions from view coordinates into its own.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() {
    setTouchRole(TouchRole::Layer);
    setIgnoreAnchorPointForPosition(true);
    // Though ignored for position, the anchor still centres scaling and rotation.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) followed_.clear();
}

Vec2 Layer::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.location()); }

Vec2 Touch::location() const { return Director::instance().convertToGL(viewLocation); }

}  // namespace engine
