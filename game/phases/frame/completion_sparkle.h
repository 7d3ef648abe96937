#pragma once

#include "engine/node.h"
#include "engine/particle_system.h"

namespace game {

// The sparkle that marks a finished treatment: the particle effect
// "invitation_success_small.plist" at (384, 602) and "ribbon tap.mp3". The effect stays on
// the layer until it ends by itself; the scene keeps the returned pointer in its member (a
// later sparkle replaces it).
//
//   void tool_completion_p() { sparkle = playCompletionSparkle(*this); }
engine::ParticleSystem* playCompletionSparkle(engine::Node& layer, int z = 5);

}  // namespace game
