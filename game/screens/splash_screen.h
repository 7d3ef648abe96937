#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace game {

// The first scene: one full-screen picture for two seconds, then the title.
class SplashScreen : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<SplashScreen> create();

    const char* className() const override { return "SplashScreen"; }
    bool init();
    void RunMyScene();

private:
    engine::Sprite* splash = nullptr;
};

}  // namespace game
