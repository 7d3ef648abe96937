/*
 * Runs the magnifying glass over the baby picture. All three touch handlers store the touch point
 * and pass it to updateLens(), which moves the lens while the finger is over the ground and hides
 * the picture otherwise. The two exits differ: the back button writes the finished scan into
 * gameState.checkup, while the back key resets the gel and the tasks without counting the scan.
 * Both lead to the check-up scene.
 */
#include "game/phases/checkup/baby_zoom.h"

#include "engine/director.h"
#include "game/phases/checkup/checkup_tasks.h"
#include "game/phases/frame/back_key.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/scene_registry.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/sprites.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

constexpr float kBabyWindowLeft = 90;
// Below the ground's z of 1, so the black ground covers whatever is put here.
constexpr int kHiddenZ = -1;

}  // namespace

std::unique_ptr<engine::Scene> zoom_view2::scene() { return sceneWith<zoom_view2>(); }

std::unique_ptr<zoom_view2> zoom_view2::create() { return createScreen<zoom_view2>(); }

bool zoom_view2::init() {
    soundArmed = true;
    ds = DesignSpace::read();
    setTouchEnabled(true);
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    sendScreenView(className());

    const float u = ds.uniform();
    ground = addSprite(this, "Background_Black_I_Pad_Size.png", ds.point(384, 512), ds.sx, ds.sy, 1);
    ground->setColor({0, 0, 0});
    lens.windowLeft = kBabyWindowLeft;
    lens.window = addSprite(this, "baby_New_zoom2.png", ds.point(384, 512), ds.sx, ds.sy, kHiddenZ);
    lens.magnifier = addSprite(this, "Magnifying-Glass.png", ds.point(187, 200), u, u, 2);
    lens.ring = addSprite(this, "black-bg(1).png", ds.point(195, 200), u, u, 3);
    lens.ring->setColor({0, 0, 0});
    backButton = addSprite(this, "next-privios.png", ds.point(106, 918), u, u, 6);

    // The picture was added beneath the ground; raising it to the ground's own level makes it part
    // of the view before the lens is set to its resting frame.
    reorderChild(lens.window, 1);
    lens.frameAtRest();
    return true;
}

void zoom_view2::touchesBegan(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    if (backButton->boundingBox().contains(location)) leaveByBackButton();
    updateLens(false);
}

void zoom_view2::touchesMoved(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    updateLens(true);
}

void zoom_view2::touchesEnded(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    // Lifting the finger rearms the sound, so each drag can play it once more.
    soundArmed = true;
    updateLens(false);
}

void zoom_view2::updateLens(bool withSound) {
    // Off the ground the picture drops behind it and the lens stays where it was; no sound is
    // played or used up.
    if (!ground->boundingBox().contains(location)) {
        reorderChild(lens.window, kHiddenZ);
        return;
    }
    lens.follow(*this, location);
    if (withSound) sound();
}

void zoom_view2::sound() {
    // The first move over the ground plays the effect and disarms it. A drag of 30 such moves
    // therefore plays it once, not 30 times.
    if (!soundArmed) return;
    playEffect(sound_files::kThermometer);
    soundArmed = false;
}

void zoom_view2::leaveByBackButton() {
    CheckupProgress& p = gameState.checkup;
    p.for_sono = false;
    playEffect(sound_files::kOtherButton);
    lens.magnifier->setScale(0);

    p.forth = true;
    p.for_l2 = ProgressToken::ScanReady;
    rearmCountedTasks();
    if (p.l1_t2) {
        // for_l1 must be compared before the next line overwrites it. If it is Counted here,
        // second becomes true and for_l1 goes to Ready; with any other value second becomes false.
        p.second = p.for_l1 == ProgressToken::Counted;
        p.for_l1 = ProgressToken::Ready;
    }

    // At scale 0 the button has no box left to hit, so a further touch does not run this exit
    // again.
    backButton->setScale(0);
    p.pop = GelOnBelly::None;
    KivSound::stopAllEffects();
    KivNavigation::presentView(makeScene(SceneId::Checkup));
}

// As the back button leaves, without counting the scan: the gel is gone from the belly, so
// the gel and the scan can be given again.
void zoom_view2::keyBackClicked() {
    gameState.checkup.for_sono = false;
    gameState.checkup.pop = GelOnBelly::None;
    rearmEveryCountedTask();
    leaveByBackKey(*this, SceneId::Checkup);
}

}  // namespace game
