/*
 * Sizes a new scene to the director's window, with a centred anchor that positioning ignores.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

}  // namespace engine
