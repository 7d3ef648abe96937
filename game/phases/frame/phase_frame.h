#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_entry.h"
#include "game/phases/frame/phase_scene_style.h"
#include "game/phases/frame/progress_bar.h"
#include "game/phases/frame/settings_bar.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/screen_factory.h"

namespace game {

// What the four phase scenes share: their factories and class names, the back key to the phase selection,
// the music's restart after the build, the design space, the progress bar, the settings bar
// and the sparkle. Each scene adds its own build step (init), touch handlers and prompts:
//
//   class level_3 : public PhaseFrame<level_3> {
//   public:
//       level_3() : PhaseFrame(PhaseScene::level_3) {}
//       bool init();
//       ...
//   };
template <class Scene>
class PhaseFrame : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene() { return sceneWith<Scene>(); }
    static std::unique_ptr<Scene> create() { return createScreen<Scene>(); }

    const char* className() const override { return settings.style().className; }
    void keyBackClicked() override { leaveByBackKey(*this, SceneId::PhaseSelection); }
    void titleSound2() { restartMusicIfOn(); }

    ProgressBar progress;
    SettingsBar settings;
    engine::ParticleSystem* sparkle = nullptr;

protected:
    explicit PhaseFrame(PhaseScene which) : settings(which) {}

    DesignSpace ds;
};

}  // namespace game
