#pragma once

namespace game {

// The music volume of the front-end screens while the sound switch is on.
inline constexpr float kFrontEndMusicVolume = 0.3f;

// The sound switch silences only the music; effects always play at full volume.
void applyMusicSwitch(float onVolume);

}  // namespace game
