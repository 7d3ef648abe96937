/*
 * Runs the fold-out settings bar of a phase scene. build must come first, because the other
 * methods use the layer and button pointers it stores. Taps on the settings button and the timed
 * SettingAction both lead to press, where open_ chooses between unfold and fold. The end-of-phase
 * cues are started and stopped on the node that cueTarget picks. The flags open_, openingDue_ and
 * leaving_ carry the state from one callback to the next.
 */
#include "game/phases/frame/settings_bar.h"

#include <initializer_list>

#include "engine/actions.h"
#include "engine/director.h"
#include "game/shared/game_state.h"
#include "game/shared/music_switch.h"
#include "game/shared/scene_registry.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/entry_feedback.h"
#include "game/toolkit/menu_buttons.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/services.h"

namespace game {

namespace {

constexpr engine::Vec2 kHome{680, 950};
constexpr engine::Vec2 kSoundOpen{680, 830};
constexpr engine::Vec2 kMenuOpen{680, 710};
constexpr const char* kSoundOn = "sound-on.png";
constexpr const char* kSoundOff = "sound-off.png";

// Reads the design space at each call, so the file's constants can stay in design units.
engine::Vec2 point(engine::Vec2 design) { return DesignSpace::read().point(design.x, design.y); }

}  // namespace

SettingsBar::SettingsBar(PhaseScene scene) : style_(styleOf(scene)) {}

// The button callbacks capture this, so the bar must stay at the same address and live as long as
// its buttons can be tapped.
void SettingsBar::build(engine::Node& layer) {
    layer_ = &layer;
    auto sound = engine::MenuItemImage::create(kSoundOn, kSoundOff, [this](engine::Node*) { SoundAction(); });
    // The plain pointer is taken before the move below empties sound; the other two buttons follow
    // the same order.
    soundButton_ = sound.get();
    soundMenu_ = KivButton::btnAdd(std::move(sound), &layer, kHome.x, kHome.y);
    soundMenu_->setVisible(false);
    layer.reorderChild(soundMenu_, 99);

    auto menu = engine::MenuItemImage::create("menu.png", "menu.png", [this](engine::Node*) { LevelAction(); });
    menuButton_ = menu.get();
    menuButtonMenu_ = KivButton::btnAdd(std::move(menu), &layer, kHome.x, kHome.y);
    menuButtonMenu_->setVisible(false);
    layer.reorderChild(menuButtonMenu_, 99);

    auto settings = engine::MenuItemImage::create("setting.png", "setting.png", [this](engine::Node*) { press(); });
    settingsButton_ = settings.get();
    settingsMenu_ = KivButton::btnAdd(std::move(settings), &layer, kHome.x, kHome.y);
    layer.reorderChild(settingsMenu_, style_.settingsMenuZ);

    SettingDisable();

    // Both waits are drawn once: the wiggle keeps its rhythm for the scene's life.
    engine::Random& random = director().random();
    // With 2.5 and 3 drawn, the first wiggle starts at 2.5 s and takes five steps of 0.15 s, 0.75
    // s in all. The next starts after both waits, at 8.75 s.
    const double before = random.range(2, 4);
    const double after = random.range(2, 4);
    settingsButton_->runAction(engine::repeatForever(engine::sequence(
        engine::delayTime(before), engine::scaleTo(0.15, 0.8f, 1.0f), engine::scaleTo(0.15, 1.0f, 0.8f),
        engine::scaleTo(0.15, 0.8f, 1.0f), engine::scaleTo(0.15, 1.0f, 0.8f), engine::scaleTo(0.15, 1.0f, 1.0f),
        engine::delayTime(after))));

    applySoundState();
}

void SettingsBar::applySoundState() {
    applyMusicSwitch(style_.musicOnVolume);
    KivButtonImage::changeNormalImage(soundButton_, gameState.music == 1 ? kSoundOn : kSoundOff);
}

void SettingsBar::SettingAction() {
    // A due opening that finds the bar already unfolded is dropped, since press would fold it
    // again. Without a due opening the call acts as an ordinary press and toggles the bar.
    if (openingDue_) {
        openingDue_ = false;
        if (open_) return;
    }
    press();
}

namespace {
constexpr const char* kSettingActionKey = "SettingAction";
constexpr const char* kJellyKey = "jelly";
constexpr double kMenuPulseInterval = 0.3;
}  // namespace

// Callbacks on the settings menu's own node are not among the layer's, so cancelling all of the
// layer's leaves them running.
engine::Node& SettingsBar::cueTarget() const { return style_.cuesOutliveCancelAll ? *settingsMenu_ : *layer_; }

void SettingsBar::scheduleSettingAction(double delay) {
    cueTarget().scheduleOnce(
        kSettingActionKey, [this] { SettingAction(); }, delay);
}

void SettingsBar::scheduleOpening(double delay) {
    if (open_) return;
    scheduleSettingAction(delay);
    // Marks the coming SettingAction as an opening rather than a toggle, in case the player
    // unfolds the bar during the delay.
    openingDue_ = true;
}

void SettingsBar::startMenuPulse() {
    cueTarget().schedule(
        kJellyKey, [this] { jelly(); }, kMenuPulseInterval);
}

void SettingsBar::stopCues() {
    cueTarget().unschedule(kSettingActionKey);
    cueTarget().unschedule(kJellyKey);
}

// A press during a motion stops it and starts the opposite one from where the menus are.
void SettingsBar::press() {
    playEffect(style_.pressSound);
    // This also ends the endless wiggle for good, as only build starts it.
    settingsButton_->stopAllActions();
    KivActionEffects::KivEntryAction(settingsButton_, 0.3f, 0, EntryWobble);
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{soundButton_, menuButton_, soundMenu_, menuButtonMenu_})
        node->stopAllActions();
    if (open_) fold();
    else unfold();
}

// The button turns to a whole turn and back rather than by one, so that a press during the
// turn does not leave it askew.
void SettingsBar::unfold() {
    settingsButton_->runAction(engine::rotateTo(1.0, 360));
    soundMenu_->setVisible(true);
    soundMenu_->runAction(engine::easeBackOut(engine::moveTo(1.0, point(kSoundOpen))));
    menuButtonMenu_->setVisible(true);
    menuButtonMenu_->runAction(engine::easeBackOut(engine::moveTo(1.0, point(kMenuOpen))));
    // The delayed enabling runs as an action of soundMenu_, so the stop in press cancels it too. A
    // fold 0.2 s into a 0.5 s delay thus cannot be followed by the buttons becoming enabled.
    if (style_.respondDelay > 0)
        soundMenu_->runAction(
            engine::sequence(engine::delayTime(style_.respondDelay), engine::callFunc([this] { SettingEnable(); })));
    else SettingEnable();
    // Set at the start of the motion, not at its end, so a press halfway already counts as a fold.
    open_ = true;
}

void SettingsBar::fold() {
    settingsButton_->runAction(engine::rotateTo(1.0, 0));
    // The hiding waits for the slide to end, so the button is seen returning; SettingDisable below
    // takes effect at once.
    soundMenu_->runAction(engine::sequence(engine::easeBackIn(engine::moveTo(1.0, point(kHome))), engine::hide()));
    menuButtonMenu_->runAction(engine::sequence(engine::easeBackIn(engine::moveTo(1.0, point(kHome))), engine::hide()));
    SettingDisable();
    open_ = false;
}

void SettingsBar::SettingEnable() {
    soundMenu_->setEnabled(true);
    menuButtonMenu_->setEnabled(true);
}

void SettingsBar::SettingDisable() {
    soundMenu_->setEnabled(false);
    menuButtonMenu_->setEnabled(false);
}

// Only the music channel is switched; effects always play at full volume.
void SettingsBar::SoundAction() {
    playEffect(style_.switchSound);
    toggleMusicSwitch(style_.musicOnVolume);
    // The picture is chosen after the toggle call, so it follows the value of music that the call
    // leaves.
    KivButtonImage::changeNormalImage(soundButton_, gameState.music == 1 ? kSoundOn : kSoundOff);
}

// Two taps ending in the same frame build one phase selection, not two.
void SettingsBar::LevelAction() {
    if (leaving_) return;
    leaving_ = true;
    // Stopping comes before the leave sound, which would otherwise be cut off with the rest.
    if (style_.stopEffectsBeforeLeaving) KivSound::stopAllEffects();
    playEffect(style_.leaveSound);
    KivNavigation::presentView(makeScene(SceneId::PhaseSelection));
}

void SettingsBar::jelly() { KivActionEffects::KivEntryAction(menuButton_, 0.3f, 0, EntryPulse); }

void SettingsBar::restoreMenuButtonScale() { menuButton_->setScale(DesignSpace::read().uniform()); }

}  // namespace game
