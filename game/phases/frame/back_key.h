#pragma once

#include "engine/layer.h"
#include "game/shared/scene_registry.h"

namespace game {

// The back key of a phase scene (to the phase selection) or of a zoom view (to a new
// check-up): replaces the running scene by a new one of `next` and disables the back key
// on the old layer. Sound effects go on. E.g.
//
//   void keyBackClicked() override { leaveByBackKey(*this, SceneId::PhaseSelection); }
void leaveByBackKey(engine::Layer& layer, SceneId next);

}  // namespace game
