#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"

namespace game {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

// The back key of a phase scene (to the phase selection) or of a zoom view (to a new
// check-up): replaces the running scene by a new one from `next` and disables the back
// key on the old layer. Sound effects go on. E.g.
//
//   void keyBackClicked() override { leaveByBackKey(*this, level_screen::scene); }
void leaveByBackKey(engine::Layer& layer, SceneFactory next);

}  // namespace game
