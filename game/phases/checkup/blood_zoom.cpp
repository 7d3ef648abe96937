/*
 * Runs the blood zoom from setup to exit. init() lays out the dark ground, the lens and the hidden
 * cells and germs; killGerm() plays one germ's end and sets its killed flag.
 * completeWhenAllKilled() reads those flags, and once all are set it writes the result to
 * gameState.checkup and schedules ReplaceMyScene(). The back key leaves for the same check-up
 * scene without recording the sample.
 */
#include "game/phases/checkup/blood_zoom.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "game/phases/checkup/blood_zoom_items.h"
#include "game/phases/checkup/checkup_tasks.h"
#include "game/phases/frame/back_key.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/music_switch.h"
#include "game/shared/scene_registry.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/sprites.h"

namespace game {

namespace {

constexpr float kBloodWindowScale = 1.5f;
constexpr float kBloodWindowLeft = 130;
constexpr double kGermFrameDelay = 1.0;
constexpr double kLeaveDelay = 1.0;
constexpr int kHiddenZ = -1;
constexpr int kCelebrationZ = 25;

}  // namespace

std::unique_ptr<engine::Scene> zoom_view1::scene() { return sceneWith<zoom_view1>(); }

std::unique_ptr<zoom_view1> zoom_view1::create() { return createScreen<zoom_view1>(); }

bool zoom_view1::init() {
    soundArmed = true;
    leaving = false;
    ds = DesignSpace::read();
    setTouchEnabled(true);
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    sendScreenView(className());
    audio().playBackgroundMusic(sound_files::kMainScreenMusic, false);
    playEffect("get read of the jerms.mp3");

    const float u = ds.uniform();
    ground = addSprite(this, "Background_Black_I_Pad_Size.png", ds.point(384, 512), ds.sx, ds.sy, 1);
    ground->setColor({0, 0, 0});
    lens.windowLeft = kBloodWindowLeft;
    lens.window = addSprite(this, "BLOOD _ZoomView-_Background_I_Pad_Size_new.png", ds.point(200, 200),
                            kBloodWindowScale * ds.sx, kBloodWindowScale * ds.sy, 1);
    lens.magnifier = addSprite(this, "Magnifying-Glass.png", ds.point(187, 200), u, u, 3);
    lens.ring = addSprite(this, "black-bg(1).png", ds.point(187, 200), u, u, 2);
    lens.ring->setColor({0, 0, 0});
    main_background();
    lens.frameAtRest();

    // Set as soon as the zoom opens, not when the germs are gone. The completion code here and the
    // baby zoom's back button both test it before they update the task flags.
    gameState.checkup.l1_t2 = true;
    applyMusicSwitch(kFrontEndMusicVolume);
    demoClass::KivPromotion_HideMoreButton();
    return true;
}

// Cells and germs start at a z below the ground, so they are present but covered. Array index and
// table index match, which is how a germ number finds its sprite and both of its frames.
void zoom_view1::main_background() {
    for (int i = 0; i < kCells; ++i) {
        const BloodItem& cell = kBloodCells[i];
        cells[i] = addSprite(this, cell.picture, ds.point(cell.position.x, cell.position.y), ds.sx, ds.sy, kHiddenZ);
    }
    for (int g = 0; g < kGerms; ++g) {
        const BloodItem& item = kGermItems[g];
        germs[g].sprite =
            addSprite(this, item.picture, ds.point(item.position.x, item.position.y), ds.sx, ds.sy, kHiddenZ);
        // Two frames of 1 s each, repeated without end, so a germ's cycle takes 2 s; it also runs
        // while the germ is covered.
        germs[g].sprite->runAction(
            engine::repeatForever(engine::animate({{item.picture, kGermSecondFrames[g]}, kGermFrameDelay, false})));
    }
}

void zoom_view1::killGerm(int g) {
    playEffect("7 germs.mp3");
    // The turn and the shrinking run side by side and end together: 0.1 s forward plus 0.1 s back
    // matches the 0.2 s of scaling. The sprite stays a child at scale 0.
    germs[g].sprite->runAction(engine::spawn(engine::sequence(engine::rotateBy(0.1, 20), engine::rotateBy(0.1, -20)),
                                             engine::scaleTo(0.2, 0)));
    // The flag is set at once, without waiting for the animation, so a completion check right
    // after this call already counts the germ.
    germs[g].killed = true;
    auto stars = engine::ParticleSystem::create("ColoredStars.plist");
    // The stars appear at the last stored touch point, not at the germ's centre.
    stars->setPosition(location);
    addChild(std::move(stars), kCelebrationZ);
    playEffect(sound_files::kRibbonTap);
}

// One germ still alive ends the check with nothing changed, so it can be called after every kill.
void zoom_view1::completeWhenAllKilled() {
    for (const Germ& germ : germs)
        if (!germ.killed) return;

    auto stars = engine::ParticleSystem::create("stars.plist");
    stars->setPosition(ds.point(384, 512));
    addChild(std::move(stars), kCelebrationZ);
    playEffect(sound_files::kRibbonTap);

    CheckupProgress& p = gameState.checkup;
    p.for_inj = InjectionState::SampleTaken;
    p.second = true;
    p.for_l1 = ProgressToken::Ready;
    rearmCountedTasks();
    if (p.l1_t2) {
        // A counted scan is turned into forth here and its token goes back to ScanReady, so the
        // same count is not taken twice. With any other token forth is cleared.
        if (p.for_l2 == ProgressToken::ScanCounted) {
            p.forth = true;
            p.for_l2 = ProgressToken::ScanReady;
        } else {
            p.forth = false;
        }
    }
    if (p.l1_t2) p.second = p.for_l1 == ProgressToken::Ready;

    // Must come before the scheduling below, which it would otherwise cancel as well. It also
    // stops germ timers still pending, and with touch off no tap can act during the 1 s wait.
    unscheduleAllSelectors();
    setTouchEnabled(false);
    scheduleOnce<&zoom_view1::ReplaceMyScene>(kLeaveDelay);
}

void zoom_view1::ReplaceMyScene() {
    // Only the first call presents the check-up; a repeated one returns before it can build a
    // second scene.
    if (leaving) return;
    leaving = true;
    KivSound::stopAllEffects();
    KivNavigation::presentView(makeScene(SceneId::Checkup));
}

void zoom_view1::keyBackClicked() {
    rearmEveryCountedTask();
    leaveByBackKey(*this, SceneId::Checkup);
}

}  // namespace game
