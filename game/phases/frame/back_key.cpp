/*
 * Requests the new scene before touching the old layer, which must therefore outlive presentView.
 */
#include "game/phases/frame/back_key.h"

#include "game/toolkit/scene_change.h"

namespace game {

void leaveByBackKey(engine::Layer& layer, SceneId next) {
    KivNavigation::presentView(makeScene(next));
    layer.setKeypadEnabled(false);
}

}  // namespace game
