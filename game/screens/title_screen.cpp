/*
 * Builds the animated title and runs its play, sound and language controls. init settles the
 * language first, because the voice folder and the title picture depend on it, then adds the
 * sprites, most of which animate themselves through actions. Taps on the title, clouds and play
 * button are found in touchesBegan by bounding box, while the sound and language buttons are menu
 * items that call set_view and multi_view. gameState holds the music switch and the overlay flags
 * shared with the other screens, and the jingle state limits how often a tap on the title sounds.
 */
#include "game/screens/title_screen.h"

#include <array>

#include "engine/actions.h"
#include "engine/director.h"
#include "game/screens/language_selection.h"
#include "game/screens/plain_button.h"
#include "game/shared/device_language.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/music_switch.h"
#include "game/shared/saved_progress.h"
#include "game/shared/scene_registry.h"
#include "game/shared/services.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/kiv.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

constexpr const char* kMusic = sound_files::kMainScreenMusic;
constexpr const char* kJingle = "Crestvale.mp3";
constexpr const char* kButtonSound = sound_files::kOtherButton;
constexpr const char* kSoundOn = "sound-on.png";
constexpr const char* kSoundOff = "sound-off.png";

// Title pictures by language index; every other index shows the English one.
constexpr std::array<const char*, 11> kTitlePictures = {"Chinese.png", "French.png", "German.png",   "Spanish.png",
                                                        "Russian.png", "Korian.png", "Japanese.png", "Dutch.png",
                                                        "Arabic.png",  "Hindi.png",  "Crestvale.png"};

// Any index outside the table falls back to its last entry, so -1 and 11 both give the same
// picture as 10, while 1 gives French.png.
const char* titlePicture(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= int(kTitlePictures.size())) return kTitlePictures.back();
    return kTitlePictures[std::size_t(languageIndex)];
}

}  // namespace

std::unique_ptr<engine::Scene> HelloWorld::scene() { return sceneWith<HelloWorld>(); }

std::unique_ptr<HelloWorld> HelloWorld::create() { return createScreen<HelloWorld>(); }

bool HelloWorld::init() {
    // A language the player picked wins; without one, the device's language code is turned into a
    // number and that into a language index.
    gameState.LanguageID =
        pickedLanguage().value_or(languageIndexForDeviceNumber(deviceLanguageNumber(director().deviceLanguageCode())));
    // The prompts speak the title's language from here on; the game keeps naming them one way.
    director().soundVersions().setFolder(voiceFolder(gameState.LanguageID));

    // The value 1 means the switch is on; with any other value this block leaves the audio as it
    // is.
    if (gameState.music == 1) {
        director().audio().stopBackgroundMusic();
        director().audio().playBackgroundMusic(kMusic, true);
    }
    director().purgeTextureCache();
    demoClass::KivPromotion_ShowHomeScreenPopup(true);
    setKeypadEnabled(true);
    sendScreenView(className());

    jingle = JingleReady;
    ds = DesignSpace::read();
    setTouchEnabled(true);

    main_background();
    scheduleOnce<&HelloWorld::continuesound>(0.5);
    addParticles();
    addTitle();
    addClouds();
    addMotherAndBaby();
    addPlayButton();
    addSoundButton();
    addLanguageButton();
    addBabyEye();
    addMotherEyes();

    applyMusicSwitch(kFrontEndMusicVolume);
    // Needs sound_button, so it follows addSoundButton, which creates the button with the sound-on
    // picture whatever the switch says.
    showSoundSwitch();
    runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([this] { titleSound2(); })));

    // The language overlay sets this flag when it opens and clears it on a button press, so the
    // title built after picking a language shows the More button.
    if (!gameState.for_moreapp) demoClass::KivPromotion_ShowMoreButton();
    return true;
}

void HelloWorld::main_background() {
    auto sprite = engine::Sprite::create("bg].png");
    sprite->setPosition(ds.point(384, 512));
    sprite->setScale(ds.sx, ds.sy);
    background = addChild(std::move(sprite), 0);
}

void HelloWorld::addParticles() {
    auto particle = [this](const char* file, float x, float y) {
        auto p = engine::ParticleSystem::create(file);
        p->setPosition(ds.point(x, y));
        return addChild(std::move(p), 1);
    };
    // The one system that is kept, because touchesMoved moves it along with the finger; the two
    // below stay where they are placed.
    touch_trail = particle("hookParticles.plist", 379, 465);
    particle("particlesWrist2.plist", 30, 1000);
    particle("particlesWrist2.plist", 890, 850);
}

void HelloWorld::addTitle() {
    auto sprite = engine::Sprite::create(titlePicture(gameState.LanguageID));
    sprite->setPosition(ds.point(380, 2000));
    // The title drops in from above within 1.0 s, then shrinks to nothing and grows back, 2.0 s in
    // all. It gets no scale beforehand: the last step is what brings it to the design scale.
    sprite->runAction(engine::sequence(engine::moveTo(1.0, ds.point(380, 760)), engine::scaleTo(0.5, 0.0f),
                                       engine::scaleTo(0.5, ds.sx, ds.sy)));
    title = addChild(std::move(sprite), 3);
}

void HelloWorld::addClouds() {
    // Start points lie just beyond the left or right edge of the 768-point design width, so a
    // cloud is near its place from the first moment of its 0.5 s flight.
    auto cloud = [this](engine::Vec2 from, engine::Vec2 to) {
        auto sprite = engine::Sprite::create("cloude.png");
        sprite->setPosition(ds.point(from.x, from.y));
        sprite->runAction(engine::moveTo(0.5, ds.point(to.x, to.y)));
        return addChild(std::move(sprite), 3);
    };
    cloud1 = cloud({800, 1050}, {110, 1050});
    cloud2 = cloud({-200, 1050}, {745, 977});
    cloud3 = cloud({1000, 473}, {820, 473});
}

void HelloWorld::addMotherAndBaby() {
    auto sprite = engine::Sprite::create("baby-mom.png");
    sprite->setPosition(ds.point(-500, 473));
    sprite->runAction(engine::moveTo(0.1, ds.point(158, 375)));
    baby_mom = addChild(std::move(sprite), 3);
}

void HelloWorld::addPlayButton() {
    // Both rise from below the screen after 3 s, so the play button cannot be hit before.
    auto arrive = [this](const char* file, engine::Vec2 to, int z) {
        auto sprite = engine::Sprite::create(file);
        sprite->setPosition(ds.point(495, -365));
        // Both sprites share the start point and the timing, so they rise as one: they arrive at
        // 3.5 s, dip to 0.8 and are back at full scale at 4.5 s.
        sprite->runAction(engine::sequence(engine::delayTime(3.0), engine::moveTo(0.5, ds.point(to.x, to.y)),
                                           engine::scaleTo(0.5, 0.8f * ds.sx, 0.8f * ds.sy),
                                           engine::scaleTo(0.5, ds.sx, ds.sy)));
        return addChild(std::move(sprite), z);
    };
    big_cloud = arrive("cloude.png", {495, 365}, 3);
    // One level above the cloud, so that the cloud serves as its backing.
    play_button = arrive("play-btn.png", {493, 358}, 4);
    // One turn per second, as a separate action beside the arrival. Inside the sequence, an
    // endless action would never let a later step run.
    play_button->runAction(engine::repeatForever(engine::rotateBy(1.0, 360.0f)));
}

void HelloWorld::addSoundButton() {
    auto button = KivButtonImage::imageAdd(kSoundOn, kSoundOff, this, &HelloWorld::set_view);
    sound_button = button.get();
    // The idle waits are drawn once per build.
    engine::Random& random = director().random();
    // Each draw adds to a fixed base. If both draws are 1, the waits are 4.0 and 3.0 s, and with
    // five steps of 0.15 s one round takes 7.75 s.
    const double before = 3.0 + double(random.range(0, 2));
    const double after = 2.0 + double(random.range(0, 2));
    const float u = ds.uniform();
    // The wobble narrows one axis while the other is at full size, and then swaps them. The fifth
    // step restores both, so that the button rests undistorted during the waits.
    sound_button->runAction(engine::repeatForever(
        engine::sequence(engine::delayTime(before), engine::scaleTo(0.15, 0.8f * u, u),
                         engine::scaleTo(0.15, u, 0.8f * u), engine::scaleTo(0.15, 0.8f * u, u),
                         engine::scaleTo(0.15, u, 0.8f * u), engine::scaleTo(0.15, u, u), engine::delayTime(after))));

    sound_menu = KivButton::btnAdd(std::move(button), this, 495, -365);
    // The menu travels while the button inside it wobbles; as they are separate nodes, neither
    // action disturbs the other.
    sound_menu->runAction(engine::moveTo(1.2, ds.point(400, 200)));
    sound_menu->setOpacity(255);
    // Above the play button at 4 and the stars at 5, so neither covers it.
    reorderChild(sound_menu, 7);
}

void HelloWorld::addLanguageButton() {
    auto button = KivButtonImage::imageAdd("multy.png", "multy.png", this, &HelloWorld::multi_view);
    language_button = button.get();
    language_menu = KivButton::btnAdd(std::move(button), this, 630, 450);
    language_menu->setOpacity(255);
    reorderChild(language_menu, 7);
}

void HelloWorld::addBabyEye() {
    auto sprite = engine::Sprite::create("char_baby_eye_ani_0.png");
    sprite->setPosition(ds.point(223, 410));
    // Runs side by side with the endless blink below and keeps the eye hidden at the start.
    sprite->runAction(engine::sequence(engine::hide(), engine::delayTime(1.0), engine::show()));
    // One round is 0.4 s of pictures, 0.1 s of holding the last one and 1.5 s hidden, 2.0 s
    // together. While this sprite is hidden, the eye in the picture of mother and baby shows.
    sprite->runAction(engine::repeatForever(engine::sequence(
        engine::animate(engine::Animation{{"new_1.png", "new_2.png", "new_3.png", "new_4.png"}, 0.1, false}),
        engine::delayTime(0.1), engine::hide(), engine::delayTime(1.5), engine::show())));
    baby_eye = addChild(std::move(sprite), 3);
}

void HelloWorld::addMotherEyes() {
    constexpr const char* kEyeOpen = "home_page_char_mom_eye_ani_1.png";

    // The two eye sprites take turns at the same spot. This one is the open eye for the 2.1 s
    // between blinks and hides for the 0.6 s in which the second one blinks.
    auto first = engine::Sprite::create(kEyeOpen);
    first->setPosition(ds.point(-1270, 561));
    first->runAction(engine::sequence(engine::hide(), engine::moveTo(0.1, ds.point(128, 564)), engine::delayTime(0.3),
                                      engine::show()));
    first->runAction(engine::repeatForever(
        engine::sequence(engine::delayTime(0.6), engine::show(), engine::delayTime(2.1), engine::hide())));
    mom_eye1 = addChild(std::move(first), 3);

    auto second = engine::Sprite::create(kEyeOpen);
    second->setPosition(ds.point(128, 564));
    second->runAction(engine::sequence(engine::hide(), engine::delayTime(0.3), engine::show()));
    // Three pictures of 0.1 s and a 0.3 s hold make 0.6 s visible, followed by 2.1 s hidden. That
    // is 2.7 s, the same as the first eye's round; if one round changes without the other, the
    // eyes drift apart and overlap or both vanish.
    second->runAction(engine::repeatForever(engine::sequence(
        engine::animate(engine::Animation{
            {kEyeOpen, "home_page_char_mom_eye_ani_2.png", "home_page_char_mom_eye_ani_3.png"}, 0.1, false}),
        engine::delayTime(0.3), engine::hide(), engine::delayTime(2.1), engine::show())));
    mom_eye2 = addChild(std::move(second), 3);
}

// The switch picture shows the state a press would leave.
void HelloWorld::showSoundSwitch() {
    const bool on = gameState.music == 1;
    // The resting picture shows the current state and the one seen while the button is held shows
    // the opposite: with music on, sound-on.png rests and sound-off.png appears during the press.
    KivButtonImage::changeNormalImage(sound_button, on ? kSoundOn : kSoundOff);
    sound_button->setSelectedImage(engine::Sprite::create(on ? kSoundOff : kSoundOn));
}

void HelloWorld::continuesound() {
    director().audio().playEffect(kJingle);
    director().audio().playBackgroundMusic(kMusic, true);
}

void HelloWorld::titleSound2() {
    if (gameState.music == 1) director().audio().playBackgroundMusic(kMusic, true);
}

void HelloWorld::title_sound() {
    director().audio().playEffect(kJingle);
    auto stars = engine::ParticleSystem::create("ColoredStars.plist");
    // The resting place that addTitle gives the title; at z-order 5 the stars burst in front of
    // it.
    stars->setPosition(ds.point(380, 760));
    addChild(std::move(stars), 5);
}

// Ends the cool-down that touchesBegan starts, so that the next tap on the title sounds again.
void HelloWorld::for_sound() { jingle = JingleReady; }

// The tests are independent of one another, so a touch where boxes overlap triggers each of them.
// The boxes are those of the moment: the play button cannot be hit while it waits below the
// screen.
void HelloWorld::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);

    if (hits(title, touch_point)) {
        title->runAction(
            engine::sequence(engine::scaleTo(0.5, 0.9f * ds.sx, 0.9f * ds.sy), engine::scaleTo(0.5, ds.sx, ds.sy)));
        // The state changes at the tap and not when the sound starts 0.1 s later, so a quick
        // second tap cannot schedule it twice. A tap 1.0 s after the first only makes the title
        // bounce; from 2.5 s on the jingle sounds again.
        if (jingle == JingleReady) {
            scheduleOnce<&HelloWorld::title_sound>(0.1);
            scheduleOnce<&HelloWorld::for_sound>(2.5);
            jingle = JingleCoolingDown;
        }
    }
    if (hits(cloud1, touch_point)) director().audio().playEffect(kButtonSound);
    if (hits(cloud2, touch_point)) director().audio().playEffect(kButtonSound);
    if (hits(play_button, touch_point)) {
        play_button->runAction(engine::scaleTo(0.2, 1.1f * ds.sx, 1.1f * ds.sy));
        director().audio().playEffect(sound_files::kPlayButton);
        KivNavigation::presentView(makeScene(SceneId::MotherSelection));
    }
}

void HelloWorld::touchesMoved(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    if (hits(background, touch_point)) {
        // touch_point is already in the layer's coordinates, the same ones the bounding boxes use,
        // so it is not passed through ds.point.
        touch_trail->setPosition(touch_point);
        touch_trail->setVisible(true);
    }
}

void HelloWorld::touchesEnded(const engine::TouchSet& touches) { touch_point = touchPoint(*this, touches); }

void HelloWorld::set_view(engine::Node* sender) {
    if (sender != sound_button) return;
    audio().playEffect(kButtonSound);
    // Has to come before showSoundSwitch, which reads the switch to choose the pictures.
    toggleMusicSwitch(kFrontEndMusicVolume);
    showSoundSwitch();
}

void HelloWorld::multi_view(engine::Node*) {
    // One overlay at a time: the flag stays set until the overlay is closed, a language is picked
    // or the back key removes it.
    if (gameState.IsOpenMultiLanguage) return;
    // Makes the overlay's close handler bring back the home screen popup that is hidden below.
    gameState.isMultiComeFromMainScreen = true;
    demoClass::KivPromotion_HideMoreButton();
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    director().audio().playEffect(kButtonSound);
    gameState.IsOpenMultiLanguage = true;
    // The pointer is kept for keyBackClicked, which removes the overlay; the z-order puts it above
    // the menus at 7.
    if (auto overlay = LanguageSelection::create()) gameState.multi1_MainScreen = addChild(std::move(overlay), 10000);
}

// With the overlay open, the key undoes what multi_view did: it clears both flags, shows the popup
// and the More button again and removes the overlay, and the title stays.
void HelloWorld::keyBackClicked() {
    if (gameState.IsOpenMultiLanguage) {
        gameState.IsOpenMultiLanguage = false;
        gameState.isMultiComeFromMainScreen = false;
        demoClass::KivPromotion_ShowHomeScreenPopup(true);
        demoClass::KivPromotion_ShowMoreButton();
        removeChild(gameState.multi1_MainScreen);
        return;
    }
    demoClass::getInstance();
}

}  // namespace game
