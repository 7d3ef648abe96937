#include "game/phases/frame/back_key.h"

#include "game/toolkit/kiv.h"

namespace game {

void leaveByBackKey(engine::Layer& layer, SceneFactory next) {
    KivNavigation::presentView(next());
    layer.setKeypadEnabled(false);
}

}  // namespace game
