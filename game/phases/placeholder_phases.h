#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

// Stand-ins for the phase scenes that are not built yet: the scene's background and the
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

class maternityphase4 : public PlaceholderPhase {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<maternityphase4> create();
    const char* className() const override { return "maternityphase4"; }
    bool init();
};

}  // namespace game
