/*
 * Lays a language picker over the screen that opened it: a full-screen backdrop, a close button
 * and eleven language buttons. They all report to Button_TouchMethod, which tells them apart by
 * node tag. Closing clears the open flag in gameState and parks the layer off the screen; picking
 * a language also stores the choice and presents a new title scene. The opening screens set
 * IsOpenMultiLanguage before they create this layer, and both ways out through the buttons reset
 * it.
 */
#include "game/screens/language_selection.h"

#include <string>

#include "engine/director.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/scene_registry.h"
#include "game/shared/settings_keys.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/menu_buttons.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

constexpr const char* kPickSound = sound_files::kPickButton;

// Three columns, filled row by row in language-index order.
constexpr engine::Vec2 kLanguageMenuPoints[LanguageSelection::kLanguageCount] = {
    {180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
    {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};

}  // namespace

std::unique_ptr<engine::Scene> LanguageSelection::scene() { return sceneWith<LanguageSelection>(); }

std::unique_ptr<LanguageSelection> LanguageSelection::create() { return createScreen<LanguageSelection>(); }

bool LanguageSelection::init() {
    setTouchEnabled(true);
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    // Read before the add methods run, as they scale their buttons by it.
    ds = DesignSpace::read();
    // HelloWorld::init leaves the More button hidden while this flag is set; a press on one of the
    // overlay's buttons clears it.
    gameState.for_moreapp = true;

    addBackground();
    addCloseButton();
    addLanguageButtons();

    demoClass::KivPromotion_HideMoreButton();
    playEffect(kPickSound);
    return true;
}

// The full-screen button takes every touch the other buttons leave, so the screen below stays still.
void LanguageSelection::addBackground() {
    auto button =
        KivButtonImage::imageAdd("PopUp_Bg.png", "PopUp_Bg.png", this, &LanguageSelection::Button_TouchMethod);
    button->setTag(kBackgroundTag);
    // Stretched separately on both axes so that the backdrop fills the screen at any aspect ratio;
    // the other buttons use one uniform factor and keep their proportions.
    button->setScale(ds.sx, ds.sy);
    auto box = engine::Sprite::create("PopUp_Box.png");
    // The box is a child of the button, so it is placed in the button's own unscaled coordinates,
    // where half the content size is the centre, and it stretches along with the button.
    const engine::Size area = button->contentSize();
    box->setPosition(area.width / 2, area.height / 2);
    button->addChild(std::move(box));
    // The plain pointer is taken before the move below, which leaves the local owner empty.
    background_button = button.get();
    KivButton::btnAdd(std::move(button), this, 384, 512);
}

void LanguageSelection::addCloseButton() {
    auto button =
        KivButtonImage::imageAdd("PopUp_Close.png", "PopUp_Close.png", this, &LanguageSelection::Button_TouchMethod);
    button->setTag(kCloseTag);
    button->setScale(ds.uniform());
    close_button = button.get();
    close_menu = KivButton::btnAdd(std::move(button), this, 675, 850);
}

void LanguageSelection::addLanguageButtons() {
    // One number serves as tag, picture number, grid index and LanguageID: tag 4 loads
    // Language_4.png, sits at (380, 570) and is stored as language 4. Reordering the grid points
    // moves buttons without changing what they select.
    for (int tag = 0; tag < kLanguageCount; ++tag) {
        const std::string picture = "Language_" + std::to_string(tag) + ".png";
        auto button = KivButtonImage::imageAdd(picture, picture, this, &LanguageSelection::Button_TouchMethod);
        button->setTag(tag);
        button->setScale(0.6f * ds.uniform());
        language_buttons[tag] = button.get();
        const engine::Vec2 at = kLanguageMenuPoints[tag];
        KivButton::btnAdd(std::move(button), this, at.x, at.y);
    }
}

// Closing leaves the overlay on its screen, only moved so far off that no touch or picture of
// it can reach the screen again.
constexpr engine::Vec2 kOutOfSight{564654592, 56456456};

void LanguageSelection::moveOutOfSight() { setPosition(kOutOfSight.x, kOutOfSight.y); }

void LanguageSelection::Button_TouchMethod(engine::Node* sender) {
    // Cleared for a press on the backdrop as well; its tag 1000 matches neither branch below, so
    // nothing else happens.
    gameState.for_moreapp = false;
    const int tag = sender->tag();
    if (tag == kCloseTag) {
        playEffect(kPickSound);
        // Set by the title and cleared by the two selections, so the home screen popup comes back
        // only where the title is underneath.
        if (gameState.isMultiComeFromMainScreen) {
            gameState.isMultiComeFromMainScreen = false;
            demoClass::KivPromotion_ShowHomeScreenPopup(true);
        } else {
            demoClass::KivPromotion_ShowHomeScreenPopup(false);
        }
        demoClass::KivPromotion_ShowMoreButton();
        gameState.IsOpenMultiLanguage = false;
        moveOutOfSight();
    } else if (tag >= 0 && tag < kLanguageCount) {
        gameState.LanguageID = tag;
        gameState.IsOpenMultiLanguage = false;
        // The choice is on disk before the flag that makes it count: a kill between the two
        // flushes leaves the earlier language, never another one.
        engine::SettingsStore& settings = director().settings();
        settings.setInt(keys::MyMultiLanguageID, tag);
        settings.flush();
        settings.setBool(keys::IsLocalAppLanguage, true);
        settings.flush();
        moveOutOfSight();
        demoClass::My_LanguageCodeIs(gameState.LanguageID);
        playEffect(kPickSound);
        // HelloWorld::init chooses the title picture and the voice folder, so a newly built title
        // is what makes the new language visible; the choice has to be stored before this point.
        KivNavigation::presentView(makeScene(SceneId::Title));
    }
}

void LanguageSelection::touchesBegan(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }
void LanguageSelection::touchesMoved(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }
void LanguageSelection::touchesEnded(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

}  // namespace game
