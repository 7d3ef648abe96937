/*
 * Declares a screen with four picture cards, where one choice leads on to the phase selection.
 * init fills the sprite pointers, and the touch handlers and choose rely on them afterwards.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/toolkit/design_space.h"

namespace game {

// The mother selection: four expectant mothers as picture cards.
class phase : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<phase> create();

    const char* className() const override { return "phase"; }
    bool init();

    // Scheduled by choose to run once, 2.0 s after a card is taken.
    void next();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    void addClouds();
    void addCards();
    void addButtons();
    // The first active card under the point, 0-based; -1 when none.
    int cardAt(engine::Vec2 point) const;
    // The card must be 0 to 3, as cardAt finds it; it indexes the arrays without a check.
    void choose(int card);
    void openLanguageSelection();

    DesignSpace ds;
    engine::Vec2 touch_point;
    // The layer owns the sprites as its children; these are plain pointers.
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 3> clouds = {};
    std::array<engine::Sprite*, 4> cards = {};
    engine::Sprite* back_button = nullptr;
    engine::Sprite* language_button = nullptr;
    engine::ParticleSystem* celebration = nullptr;
};

}  // namespace game
