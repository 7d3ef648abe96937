#include "game/shared/music_switch.h"

#include "engine/director.h"
#include "game/shared/game_state.h"

namespace game {

void applyMusicSwitch(float onVolume) {
    engine::AudioEngine& audio = engine::Director::instance().audio();
    audio.setBackgroundMusicVolume(gameState.music == 1 ? onVolume : 0.0f);
    audio.setEffectsVolume(1.0f);
}

}  // namespace game
