#pragma once

#include <memory>

#include "engine/scene.h"

// Leaving a screen: the sound effects stopped, the next scene in place of the running one.
namespace game {

struct KivSound {
    // Stops every playing sound effect; the music is not touched.
    static void stopAllEffects();
};

struct KivNavigation {
    // Replaces the running scene at once, without a transition.
    static void presentView(std::unique_ptr<engine::Scene> scene);
};

}  // namespace game
