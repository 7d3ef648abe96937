#pragma once

#include "engine/menu.h"
#include "game/phases/frame/phase_scene_style.h"

namespace game {

// The settings bar in the top right corner of every phase scene: a settings button that
// folds out a sound switch and a menu button leading to the phase selection.
//
// A plain object that the scene holds as a member; the three menus it creates belong to
// the scene layer, the bar keeps plain pointers to them and to the layer. The buttons call
// the bar directly; the end-of-phase cues are scheduled by the bar under the keys
// "SettingAction" and "jelly":
//
//   class New_Phase2 : public engine::Layer {
//       SettingsBar settings{PhaseScene::New_Phase2};
//       ...
//   };
//   // build step:      settings.build(*this);
//   // at completion:   completePhase(settings, progress);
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

    // Toggles the bar, like the settings button. Once an opening is scheduled
    // (scheduleOpening), the next call only opens a folded bar, as the player may have opened
    // it meanwhile.
    void SettingAction();
    // The end-of-phase cues, scheduled against the scene layer, or against the bar's own
    // settings menu where they must outlive the scene's cancel-all (the style says which).
    // SettingAction after `delay`, as it is:
    void scheduleSettingAction(double delay);
    // Unless the bar is already open (a press would fold it), it opens after `delay`; if the
    // player opens it in the meantime, it stays open.
    void scheduleOpening(double delay);
    // The menu button pulses every 0.3 s until the scene is left or the cues are stopped.
    void startMenuPulse();
    void stopCues();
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
    engine::Node& cueTarget() const;

    const PhaseSceneStyle& style_;
    engine::Node* layer_ = nullptr;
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
