/*
 * Derives the music volume from gameState.music; the toggle flips that state before applying it,
 * so the new setting is heard at once.
 */
#include "game/shared/music_switch.h"

#include "game/shared/game_state.h"
#include "game/toolkit/services.h"

namespace game {

void applyMusicSwitch(float onVolume) {
    audio().setBackgroundMusicVolume(gameState.music == 1 ? onVolume : 0.0f);
    audio().setEffectsVolume(1.0f);
}

void toggleMusicSwitch(float onVolume) {
    gameState.music = gameState.music == 1 ? 0 : 1;
    applyMusicSwitch(onVolume);
}

}  // namespace game
