/*
 * Presents a newly made scene, then stops the old layer from answering the back key.
 */
#include "game/phases/frame/back_key.h"

#include "game/toolkit/kiv.h"

namespace game {

void leaveByBackKey(engine::Layer& layer, SceneId next) {
    KivNavigation::presentView(makeScene(next));
    layer.setKeypadEnabled(false);
}

}  // namespace game
