/*
 * Offers four mother cards, records the chosen one in gameState.lady and moves on to the phase
 * selection. Cards and buttons are plain sprites whose opacity doubles as their enabled state:
 * building sets 255, tapsActive tests for it, and choose dims everything but the chosen card to
 * 150. A card tap goes through cardAt to choose, which starts a two-second farewell and schedules
 * next. The language overlay is tracked through gameState, so that the back key can close it
 * before it leaves the screen.
 */
#include "game/screens/mother_selection.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/screens/fly_in.h"
#include "game/screens/language_selection.h"
#include "game/screens/plain_button.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/music_switch.h"
#include "game/shared/scene_registry.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

// Both positions are design-space points. The start lies outside the picture, and the rest
// position also places the burst of stars in choose.
struct MotherCard {
    const char* picture;
    engine::Vec2 start;
    engine::Vec2 rest;
};

// The order is the mother's identity: choose stores index + 1, and the phase selection picks its
// pictures by that number. The third entry becomes lady 3, which leads to Baby3_level3.png there.
constexpr std::array<MotherCard, 4> kCards = {{
    {"character-1_new.png", {221, -2597}, {221, 697}},
    {"character-2.png", {-2590, 597}, {590, 697}},
    {"Character-3 New.png", {2221, 270}, {221, 400}},
    {"character-4-new.png", {590, 2270}, {590, 400}},
}};

}  // namespace

std::unique_ptr<engine::Scene> phase::scene() { return sceneWith<phase>(); }

std::unique_ptr<phase> phase::create() { return createScreen<phase>(); }

bool phase::init() {
    ds = DesignSpace::read();
    setTouchEnabled(true);
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    sendScreenView(className());

    auto bg = engine::Sprite::create("bg].png");
    bg->setPosition(ds.point(384, 512));
    bg->setScale(ds.sx, ds.sy);
    background = addChild(std::move(bg), 0);

    demoClass::KivPromotion_ShowMoreButton();
    director().audio().playBackgroundMusic(sound_files::kMainScreenMusic, false);

    addClouds();
    addCards();
    addButtons();
    applyMusicSwitch(kFrontEndMusicVolume);
    return true;
}

void phase::addClouds() {
    // The flight time is the same for every cloud, so a farther start means a faster cloud.
    clouds[0] = addSelectionCloud(this, ds, {8000, 1050}, {110, 1050});
    clouds[1] = addSelectionCloud(this, ds, {-2000, 1050}, {745, 977});
    clouds[2] = addSelectionCloud(this, ds, {10000, 550}, {820, 550});
}

void phase::addCards() {
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        // After a 1.2 s wait and a 1.0 s flight the cards are at rest 2.2 s after the build.
        cards[i] = addFlyingSprite(this, ds, kCards[i].picture, kCards[i].start, kCards[i].rest, 1.2, 1.0, 50);
        // tapsActive compares with exactly this value; a card at any other opacity does not react.
        cards[i]->setOpacity(kActiveOpacity);
    }
}

void phase::addButtons() {
    back_button = addFlyingSprite(this, ds, "back.png", {1370, 830}, {100, 895}, 1.2, 1.0, 1);
    back_button->setOpacity(kActiveOpacity);
    language_button = addFlyingSprite(this, ds, "multy.png", {1370, 895}, {230, 895}, 1.2, 1.0, 1);
    language_button->setOpacity(kActiveOpacity);
}

// Gives the index of the first active card under the point, or -1 for none. The test uses the
// sprite's current box, so a card still in flight is hit where it is drawn, not where it will
// rest.
int phase::cardAt(engine::Vec2 point) const {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (tapsActive(cards[i], point)) return int(i);
    return -1;
}

// Expects an index from 0 to 3, as cardAt returns it after the check for -1; the index is used
// unchecked.
void phase::choose(int card) {
    gameState.lady = card + 1;
    playEffect(sound_files::kPickButton);

    engine::Sprite* chosen = cards[std::size_t(card)];
    // 0.5 s of growing and 1.5 s of moving add up to the 2.0 s after which next runs; change them
    // together, or the scene switches before or after the card reaches the centre.
    chosen->runAction(
        engine::sequence(engine::scaleTo(0.5, 1.2f * ds.sx, 1.2f * ds.sy), engine::moveTo(1.5, ds.point(384, 512))));
    // Lifts the chosen card over the others at 50. The first card stays below the stars at 55, the
    // other three share the stars' level.
    reorderChild(chosen, card == 0 ? 54 : 55);

    for (engine::Sprite* other : cards)
        if (other != chosen) other->setOpacity(kInactiveOpacity);
    back_button->setOpacity(kInactiveOpacity);
    language_button->setOpacity(kInactiveOpacity);

    auto stars = engine::ParticleSystem::create("ColoredStars.plist");
    // The stars burst at the card's resting place even if it was tapped while still flying in.
    const engine::Vec2 rest = kCards[std::size_t(card)].rest;
    stars->setPosition(ds.point(rest.x, rest.y));
    celebration = addChild(std::move(stars), 55);
    playEffect(sound_files::kRibbonTap);

    scheduleOnce<&phase::next>(2.0);
    // One choice only; the back key stays.
    setTouchEnabled(false);
}

void phase::openLanguageSelection() {
    gameState.IsOpenMultiLanguage = true;
    // Tells the overlay's close handler that the title is not underneath, so it keeps the home
    // screen popup hidden.
    gameState.isMultiComeFromMainScreen = false;
    demoClass::KivPromotion_HideMoreButton();
    if (auto overlay = LanguageSelection::create())
        gameState.multi_ChooseCharacter = addChild(std::move(overlay), 100000);
    playEffect(sound_files::kOtherButton);
}

void phase::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    // Cards come first and end the handling, so one tap cannot both choose a card and press a
    // button.
    if (const int card = cardAt(touch_point); card >= 0) {
        choose(card);
        return;
    }
    if (tapsActive(back_button, touch_point)) {
        KivNavigation::presentView(makeScene(SceneId::Title));
        playEffect(sound_files::kOtherButton);
    }
    if (tapsActive(language_button, touch_point)) openLanguageSelection();
}

void phase::touchesMoved(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

void phase::touchesEnded(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

void phase::next() {
    KivNavigation::presentView(makeScene(SceneId::PhaseSelection));
    playEffect(sound_files::kRibbonTap);
}

// With the overlay open, the key closes just that and the screen stays; otherwise it returns to
// the title. An overlay closed by its own button has already cleared the flag, so the next press
// leaves at once.
void phase::keyBackClicked() {
    if (gameState.IsOpenMultiLanguage) {
        gameState.IsOpenMultiLanguage = false;
        demoClass::KivPromotion_ShowMoreButton();
        removeChild(gameState.multi_ChooseCharacter);
        return;
    }
    KivNavigation::presentView(makeScene(SceneId::Title));
    // Keeps a second press from presenting the title again while the scenes change.
    setKeypadEnabled(false);
}

}  // namespace game
