/*
 * Hands the particle effect to the layer and plays its sound; the returned pointer does not own
 * the effect and is valid only while the layer keeps it.
 */
#include "game/phases/frame/completion_sparkle.h"

#include "engine/director.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/services.h"

namespace game {

engine::ParticleSystem* playCompletionSparkle(engine::Node& layer, int z) {
    auto sparkle = engine::ParticleSystem::create("invitation_success_small.plist");
    sparkle->setPosition(DesignSpace::read().point(384, 602));
    engine::ParticleSystem* added = layer.addChild(std::move(sparkle), z);
    playEffect(sound_files::kRibbonTap);
    return added;
}

}  // namespace game
