#pragma once

#include "engine/menu.h"
#include "game/phases/frame/phase_scene_style.h"

namespace game {

// The settings bar in the top right corner of every phase scene: a settings button that
// folds out a sound switch and a menu button leading to the phase selection.
//
// A plain object that the scene holds as a member; the three menus it creates belong to
// the scene layer, the bar keeps plain pointers to them. The buttons call the bar
// directly. The scene keeps its own members of the same names forwarding to the bar, so
// that it can schedule them on its layer (the engine schedules members of nodes):
//
//   class New_Phase2 : public engine::Layer {
//       SettingsBar settings{PhaseScene::New_Phase2};
//       void SettingAction() { settings.SettingAction(); }
//       void jelly() { settings.jelly(); }
//       ...
//   };
//   // build step:      settings.build(*this);
//   // at completion:   completePhase<&New_Phase2::SettingAction, &New_Phase2::jelly>(*this, settings, progress);
//
// The delay before the buttons respond is an action on the folding menus rather than a
// callback on the scene layer: the next press stops it, and a scene cancelling all its
// callbacks cannot leave an open bar with buttons that never respond.
class SettingsBar {
public:
    explicit SettingsBar(PhaseScene scene);
    SettingsBar(const SettingsBar&) = delete;
    SettingsBar& operator=(const SettingsBar&) = delete;

    // Adds the three menus to the scene layer, starts the idle wiggle and applies the sound
    // state. The bar must stay where it is from now on (the buttons point at it).
    void build(engine::Node& layer);
    // Music volume and sound button picture from `music`; effects at full volume.
    void applySoundState();

    // The scene's SettingAction: toggles the bar, like the settings button. Once the scene
    // has scheduled an opening (scheduleBarOpening), the next call only opens a folded bar,
    // as the player may have opened it meanwhile.
    void SettingAction();
    void expectOpening() { openingDue_ = true; }
    void SettingEnable();
    void SettingDisable();
    void SoundAction();
    void LevelAction();
    // One attention pulse of the menu button.
    void jelly();
    void restoreMenuButtonScale();

    bool isOpen() const { return open_; }
    const PhaseSceneStyle& style() const { return style_; }

    engine::MenuItemImage* settingsButton() const { return settingsButton_; }
    engine::MenuItemImage* soundButton() const { return soundButton_; }
    engine::MenuItemImage* menuButton() const { return menuButton_; }
    engine::Menu* settingsMenu() const { return settingsMenu_; }
    engine::Menu* soundMenu() const { return soundMenu_; }
    engine::Menu* menuButtonMenu() const { return menuButtonMenu_; }

private:
    void press();
    void unfold();
    void fold();
    float musicVolume() const;

    const PhaseSceneStyle& style_;
    engine::MenuItemImage* settingsButton_ = nullptr;
    engine::MenuItemImage* soundButton_ = nullptr;
    engine::MenuItemImage* menuButton_ = nullptr;
    engine::Menu* settingsMenu_ = nullptr;
    engine::Menu* soundMenu_ = nullptr;
    engine::Menu* menuButtonMenu_ = nullptr;
    bool open_ = false;
    bool openingDue_ = false;
    bool leaving_ = false;
};

}  // namespace game
