/*
 * Declares a touch-driven layer that is built through unique_ptr factories and keeps plain
 * pointers to the sprites it works with. cardAt() turns a touch point into an index from 0 to 3
 * for the cards array, and its -1 has to be ruled out before indexing.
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

// The phase selection: the four phases of care, unlocked one after the other.
class level_screen : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<level_screen> create();

    const char* className() const override { return "level_screen"; }
    bool init();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    void addClouds();
    void addCards();
    void unlockCards();
    void addCloudParticle(float x, float y);
    // The first unlocked card under the point, 0-based; -1 when none.
    int cardAt(engine::Vec2 point) const;
    void startPhase(int card);
    void openLanguageSelection();

    DesignSpace ds;
    engine::Vec2 touch_point;
    // This pointer and the sprite and particle pointers below start as null and own nothing, so a
    // handler may use them only once the screen has been built.
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 3> clouds = {};
    engine::Sprite* back_button = nullptr;
    std::array<engine::Sprite*, 4> cards = {};
    engine::Sprite* language_button = nullptr;
    engine::ParticleSystem* celebration = nullptr;
};

}  // namespace game
