#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// Stand-in for the phase scene that is not built yet: the scene's background and the
// back key to the phase selection.
namespace game {

class PlaceholderPhase : public engine::Layer {
public:
    void keyBackClicked() override;

protected:
    bool build(const char* backgroundFile, engine::Vec2 at);

private:
    engine::Sprite* background = nullptr;
};

class level_3 : public PlaceholderPhase {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<level_3> create();
    const char* className() const override { return "level_3"; }
    bool init();
};

}  // namespace game
