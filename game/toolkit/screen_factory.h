#pragma once

#include <memory>

#include "engine/scene.h"

namespace game {

// A screen's create: allocate, build with init(); a failed build yields none.
template <class Screen>
std::unique_ptr<Screen> createScreen() {
    auto screen = std::make_unique<Screen>();
    if (!screen->init()) return nullptr;
    return screen;
}

// A screen's scene: a new scene holding a new screen layer.
template <class Screen>
std::unique_ptr<engine::Scene> sceneWith() {
    auto scene = std::make_unique<engine::Scene>();
    if (auto layer = Screen::create()) scene->addChild(std::move(layer));
    return scene;
}

}  // namespace game
