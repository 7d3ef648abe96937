#pragma once

#include <memory>

#include "engine/scene.h"

// The screens reach each other by name: the launch registers every screen's scene factory,
// so that no screen or phase includes the one it leads to.
namespace game {

enum class SceneId {
    Splash,
    Title,
    LanguageSelection,
    MotherSelection,
    PhaseSelection,
    Checkup,
    BloodZoom,
    BabyZoom,
    Examination,
    Delivery,
    Care,
};

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

void registerScene(SceneId id, SceneFactory factory);
// A new scene of the screen; none while its factory is not registered.
std::unique_ptr<engine::Scene> makeScene(SceneId id);

}  // namespace game
