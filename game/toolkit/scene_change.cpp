/*
 * Both helpers forward straight to the director's services and keep no state themselves.
 */
#include "game/toolkit/scene_change.h"

#include "game/toolkit/services.h"

namespace game {

void KivSound::stopAllEffects() { audio().stopAllEffects(); }

void KivNavigation::presentView(std::unique_ptr<engine::Scene> scene) { director().replaceScene(std::move(scene)); }

}  // namespace game
