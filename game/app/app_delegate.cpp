/*
 * Runs the game's launch sequence and reacts to leaving, returning and a new GL context. Launch
 * sets up the display, settings and language before the first scene is made, so that scene finds
 * them ready.
 */
#include "game/app/app_delegate.h"

#include "engine/director.h"
#include "game/app/scene_table.h"
#include "game/app/tracking_id.h"
#include "game/shared/device_language.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/music_switch.h"
#include "game/shared/saved_progress.h"
#include "game/shared/scene_registry.h"
#include "game/shared/settings_keys.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/services.h"

namespace game {

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& d = director();
    GoogleAnalytics::setTrackerWithTrackingId(kTrackingId);
    // The GL view is attached by the native initialisation; the design space is fixed here.
    d.setDesignResolutionSize(kDesignSize);

    engine::SettingsStore& settings = d.settings();
    settings.setFloat(keys::Scale_Ratio, 1.0f);
    settings.flush();
    settings.setBool(keys::Ad_Gravity_Bottom, true);
    settings.flush();

    // A language the player picked wins; the device's language is only the fallback.
    gameState.LanguageID = pickedLanguage().value_or(deviceLanguageNumber(d.deviceLanguageCode()));
    demoClass::My_LanguageCodeIs(gameState.LanguageID);

    registerScenes();
    d.runWithScene(makeScene(SceneId::Splash));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director& d = director();
    d.stopAnimation();
    // The music is muted, not stopped, so returning to the foreground needs only the volume
    // raised.
    d.audio().setBackgroundMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director& d = director();
    d.startAnimation();
    // With music switched off the volume stays at the 0 set on leaving.
    if (gameState.music == 1) d.audio().setBackgroundMusicVolume(kFrontEndMusicVolume);
}

// The running scene, its nodes and the game state stay as they were.
void AppDelegate::applicationDidRestoreGLContext() {
    engine::Director& d = director();
    // Listeners are notified before the context is restored.
    d.postNotification("event_come_to_foreground");
    d.restoreGLContext();
}

}  // namespace game
