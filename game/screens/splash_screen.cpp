/*
 * Hides the promotion popup and the More button, puts up the splash picture and sets a one-shot
 * timer whose callback, RunMyScene, presents the title.
 */
#include "game/screens/splash_screen.h"

#include "game/shared/java_calls.h"
#include "game/shared/scene_registry.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/scene_change.h"
#include "game/toolkit/screen_factory.h"

namespace game {

std::unique_ptr<engine::Scene> SplashScreen::scene() { return sceneWith<SplashScreen>(); }

std::unique_ptr<SplashScreen> SplashScreen::create() { return createScreen<SplashScreen>(); }

bool SplashScreen::init() {
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    demoClass::KivPromotion_HideMoreButton();
    // Touches are taken and ignored.
    setTouchEnabled(true);

    const DesignSpace ds = DesignSpace::read();
    auto sprite = engine::Sprite::create("Splash_ipad_Potrait@Normal.png");
    sprite->setPosition(ds.point(384, 512));
    // Separate factors for width and height fill the screen at any aspect ratio, at the price of
    // slight distortion.
    sprite->setScale(ds.sx, ds.sy);
    splash = addChild(std::move(sprite), 0);

    // The timer is the one way out of this scene.
    scheduleOnce<&SplashScreen::RunMyScene>(2.0);
    return true;
}

void SplashScreen::RunMyScene() { KivNavigation::presentView(makeScene(SceneId::Title)); }

}  // namespace game
