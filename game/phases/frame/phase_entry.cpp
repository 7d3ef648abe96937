/*
 * Provides two small steps for phase scenes: one at the start of the build, one for the music
 * later.
 */
#include "game/phases/frame/phase_entry.h"

#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"

namespace game {

void enterPhaseScene(engine::Layer& scene) {
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    scene.setKeypadEnabled(true);
    sendScreenView(scene.className());
}

void restartMusicIfOn() {
    // A value other than 1 only skips the restart; it stops nothing.
    if (gameState.music == 1) audio().playBackgroundMusic(sound_files::kMainScreenMusic, true);
}

}  // namespace game
