/*
 * Connects each SceneId to the static function that creates its scene, so that code can ask for a
 * scene by id without including its class. Only function addresses are stored, so registering
 * builds no scene. It has to run before the first makeScene call.
 */
#include "game/app/scene_table.h"

#include "game/phases/care/care.h"
#include "game/phases/checkup/baby_zoom.h"
#include "game/phases/checkup/blood_zoom.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/examination/examination.h"
#include "game/screens/language_selection.h"
#include "game/screens/mother_selection.h"
#include "game/screens/phase_selection.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_screen.h"
#include "game/shared/scene_registry.h"

namespace game {

void registerScenes() {
    registerScene(SceneId::Splash, &SplashScreen::scene);
    registerScene(SceneId::Title, &HelloWorld::scene);
    registerScene(SceneId::LanguageSelection, &LanguageSelection::scene);
    // Class names do not follow the ids from here on: `phase` is the mother selection and
    // `level_screen` the phase selection.
    registerScene(SceneId::MotherSelection, &phase::scene);
    registerScene(SceneId::PhaseSelection, &level_screen::scene);
    // The four game phases are level_1, New_Phase2, level_3 and maternityphase4; the two zoom
    // views belong to the checkup.
    registerScene(SceneId::Checkup, &level_1::scene);
    registerScene(SceneId::BloodZoom, &zoom_view1::scene);
    registerScene(SceneId::BabyZoom, &zoom_view2::scene);
    registerScene(SceneId::Examination, &New_Phase2::scene);
    registerScene(SceneId::Delivery, &level_3::scene);
    registerScene(SceneId::Care, &maternityphase4::scene);
}

}  // namespace game
