/*
 * Shows the four phases with pictures for the chosen mother, opens those the completed count
 * allows and starts the one that is tapped. init first sets up the services and resets the
 * check-up state, then adds the sprites; unlockCards comes after addCards because it writes the
 * lock state into the opacity of those sprites. touchesBegan sends a tap to startPhase, to the
 * language overlay or back to the mother selection. startPhase requests the new scene and then
 * animates this one for as long as it still shows.
 */
#include "game/screens/phase_selection.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"
#include "game/screens/fly_in.h"
#include "game/screens/language_selection.h"
#include "game/screens/plain_button.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/music_switch.h"
#include "game/shared/saved_progress.h"
#include "game/shared/scene_registry.h"
#include "game/shared/settings_keys.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

struct PhaseCard {
    // By the chosen mother, 1..4; the first two phases show the same card for all.
    std::array<const char*, 4> pictures;
    // Where the card flies in from, and where startPhase sends it if another card is chosen.
    engine::Vec2 start;
    engine::Vec2 rest;
    SceneId phaseScene;
};

// The position in this table is the phase number minus one. unlockCards compares it with the
// number of completed phases, so reordering entries changes which phase opens when.
const std::array<PhaseCard, 4> kCards = {{
    {{"for_level_Phase_1.png", "for_level_Phase_1.png", "for_level_Phase_1.png", "for_level_Phase_1.png"},
     {221, -2597},
     {221, 697},
     SceneId::Checkup},
    {{"for_level_Phase_2.png", "for_level_Phase_2.png", "for_level_Phase_2.png", "for_level_Phase_2.png"},
     {-2590, 597},
     {590, 697},
     SceneId::Examination},
    {{"Baby1_level3.png", "Baby2_level3.png", "Baby3_level3.png", "phase-3_new.png"},
     {2221, 270},
     {221, 400},
     SceneId::Delivery},
    {{"Baby1_level4.png", "Baby2_level_4.png", "Baby3_level4.png", "phase-4.png"},
     {590, 2270},
     {590, 400},
     SceneId::Care},
}};

}  // namespace

std::unique_ptr<engine::Scene> level_screen::scene() { return sceneWith<level_screen>(); }

std::unique_ptr<level_screen> level_screen::create() { return createScreen<level_screen>(); }

bool level_screen::init() {
    // Done before this screen loads its own pictures, so that the purge can drop only what earlier
    // screens left behind.
    director().purgeTextureCache();
    director().audio().preloadEffect(sound_files::kPickButton);

    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    demoClass::KivPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();

    setKeypadEnabled(true);
    sendScreenView(className());
    ds = DesignSpace::read();
    setTouchEnabled(true);

    // startPhase stops the music, so the screen starts it again whenever it is built.
    director().audio().playBackgroundMusic(sound_files::kMainScreenMusic, false);

    auto bg = engine::Sprite::create("bg].png");
    bg->setPosition(ds.point(384, 512));
    bg->setScale(ds.sx, ds.sy);
    background = addChild(std::move(bg), 0);

    // Puts the check-up state back to its defaults whenever this screen is built, so that a
    // check-up started from here finds no leftovers of an earlier one.
    gameState.checkup = {};

    addClouds();
    back_button = addFlyingSprite(this, ds, "back.png", {1370, 830}, {100, 895}, 1.2, 1.0, 1);
    back_button->setOpacity(kActiveOpacity);
    addCards();
    applyMusicSwitch(kFrontEndMusicVolume);
    language_button = addFlyingSprite(this, ds, "multy.png", {1370, 895}, {230, 895}, 1.2, 1.0, 1);
    language_button->setOpacity(kActiveOpacity);
    unlockCards();
    return true;
}

void level_screen::addClouds() {
    clouds[0] = addSelectionCloud(this, ds, {8000, 1050}, {110, 1050});
    clouds[1] = addSelectionCloud(this, ds, {-2000, 1050}, {745, 977});
    clouds[2] = addSelectionCloud(this, ds, {10000, 550}, {820, 473});
}

void level_screen::addCards() {
    // The clamp keeps the index inside the four pictures for any value of lady: 0 becomes 1 and
    // gives index 0, 7 becomes 4 and gives index 3. Lady 3 gives index 2 and with it
    // Baby3_level3.png for the third phase.
    const std::size_t mother = std::size_t(std::clamp(gameState.lady, 1, 4) - 1);
    for (std::size_t i = 0; i < kCards.size(); ++i)
        cards[i] = addFlyingSprite(this, ds, kCards[i].pictures[mother], kCards[i].start, kCards[i].rest, 1.2, 1.0, 50);
}

// Phase n + 1 opens once n phases have been completed in order.
void level_screen::unlockCards() {
    // With 0 completed only card 0 passes, as 0 >= 0. With 2 completed, cards 0 to 2 are active
    // and card 3 stays at 150.
    const int completed = completedPhases();
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->setOpacity(completed >= int(i) ? kActiveOpacity : kInactiveOpacity);
}

// Takes a design-space point. The particles share z-order 0 with the background and appear over it
// because they are added later.
void level_screen::addCloudParticle(float x, float y) {
    auto particle = engine::ParticleSystem::create("particlesWrist2 copy.plist");
    particle->setPosition(ds.point(x, y));
    addChild(std::move(particle), 0);
}

// Locked cards are passed over, because tapsActive demands full opacity; a tap on one gives -1,
// like a tap beside the cards.
int level_screen::cardAt(engine::Vec2 point) const {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (tapsActive(cards[i], point)) return int(i);
    return -1;
}

// Expects an index from cardAt that is not -1; it selects both the scene to present and the sprite
// to animate.
void level_screen::startPhase(int card) {
    engine::AudioEngine& audio = director().audio();
    audio.playEffect(sound_files::kPickButton);
    audio.playEffect(sound_files::kRibbonTap);
    audio.stopBackgroundMusic();
    KivNavigation::presentView(makeScene(kCards[std::size_t(card)].phaseScene));

    // The farewell starts in the same moment; the new scene takes over at the end of the frame.
    engine::Sprite* chosen = cards[std::size_t(card)];
    chosen->runAction(
        engine::sequence(engine::scaleTo(0.5, 1.2f * ds.sx, 1.2f * ds.sy), engine::moveTo(2.0, ds.point(384, 512))));
    const engine::Vec2 rest = kCards[std::size_t(card)].rest;
    auto stars = engine::ParticleSystem::create("ColoredStars.plist");
    stars->setPosition(ds.point(rest.x, rest.y));
    celebration = addChild(std::move(stars), 55);
    // The other cards fly back out the way they came.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Table points are in design space and need converting. Card 1, for example, goes back to
        // (-2590, 597), off to the left.
        const engine::Vec2 start = kCards[i].start;
        if (cards[i] != chosen) cards[i]->runAction(engine::moveTo(1.0, ds.point(start.x, start.y)));
    }
    // Stops a further tap from starting another phase during the farewell.
    setTouchEnabled(false);
    back_button->setOpacity(kInactiveOpacity);
    // This also counts within the current touch: touchesBegan goes on to test the language button
    // after startPhase, and the dimmed button no longer passes.
    language_button->setOpacity(kInactiveOpacity);
}

void level_screen::openLanguageSelection() {
    gameState.IsOpenMultiLanguage = true;
    gameState.isMultiComeFromMainScreen = false;
    demoClass::KivPromotion_HideMoreButton();
    playEffect(sound_files::kPlayButton);
    // The overlay is kept in a slot of its own in gameState, from which keyBackClicked removes it;
    // the z-order puts it far above the cards and stars.
    if (auto overlay = LanguageSelection::create()) gameState.multi_LevelScreen = addChild(std::move(overlay), 100000);
}

void level_screen::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);

    // The clouds use hits instead of tapsActive, so their opacity plays no part. The particles
    // appear at fixed points near the clouds, not under the finger.
    if (hits(clouds[0], touch_point)) addCloudParticle(30, 1000);
    if (hits(clouds[1], touch_point)) addCloudParticle(890, 850);

    if (tapsActive(back_button, touch_point)) {
        back_button->runAction(engine::moveTo(0.5, ds.point(95, 830)));
        KivNavigation::presentView(makeScene(SceneId::MotherSelection));
        playEffect(sound_files::kOtherButton);
    }
    if (const int card = cardAt(touch_point); card >= 0) startPhase(card);
    // The flag keeps a touch from stacking a second overlay on one that is already open.
    if (tapsActive(language_button, touch_point) && !gameState.IsOpenMultiLanguage) openLanguageSelection();
}

void level_screen::touchesMoved(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

void level_screen::touchesEnded(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

// An open overlay takes the first press and the screen stays; without one the key returns to the
// mother selection.
void level_screen::keyBackClicked() {
    if (gameState.IsOpenMultiLanguage) {
        gameState.IsOpenMultiLanguage = false;
        demoClass::KivPromotion_ShowMoreButton();
        removeChild(gameState.multi_LevelScreen);
        return;
    }
    KivNavigation::presentView(makeScene(SceneId::MotherSelection));
    // A second press during the scene change would otherwise present the mother selection again.
    setKeypadEnabled(false);
}

}  // namespace game
