/*
 * Declares a layer whose init() fills the node pointers below and whose remaining methods run
 * later, from timers, actions, buttons and touches. Those later methods rely on the pointers being
 * set, so init() has to come first.
 */
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/toolkit/design_space.h"

namespace game {

// The title screen: the game's home, in the player's language.
class HelloWorld : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<HelloWorld> create();

    const char* className() const override { return "HelloWorld"; }
    bool init();

    // Acts only when the sender is sound_button; other senders are ignored.
    void set_view(engine::Node* sender);
    void multi_view(engine::Node* sender);
    void title_sound();
    void for_sound();
    void continuesound();
    void titleSound2();
    void main_background();

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    // A lock against overlapping jingles: a tap on the title sets JingleCoolingDown, and
    // for_sound() sets it back to ready.
    enum Jingle { JingleReady = 1, JingleCoolingDown = 2 };

    void addParticles();
    void addTitle();
    void addClouds();
    void addMotherAndBaby();
    void addPlayButton();
    void addSoundButton();
    void addLanguageButton();
    void addBabyEye();
    void addMotherEyes();
    void showSoundSwitch();

    DesignSpace ds;
    engine::Vec2 touch_point;
    // The node pointers from here on are borrowed: the nodes belong to the layer or to a menu on
    // it, so none may be deleted here.
    engine::Sprite* background = nullptr;
    engine::ParticleSystem* touch_trail = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    engine::Sprite* baby_mom = nullptr;
    engine::Sprite* big_cloud = nullptr;
    engine::Sprite* play_button = nullptr;
    // The item carries the pictures and the wobble, while the menu around it carries the position
    // and the depth.
    engine::MenuItemImage* sound_button = nullptr;
    engine::Menu* sound_menu = nullptr;
    engine::MenuItemImage* language_button = nullptr;
    engine::Menu* language_menu = nullptr;
    engine::Sprite* baby_eye = nullptr;
    engine::Sprite* mom_eye1 = nullptr;
    engine::Sprite* mom_eye2 = nullptr;
    int jingle = JingleReady;
};

}  // namespace game
