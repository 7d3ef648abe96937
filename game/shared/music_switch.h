#pragma once

namespace game {

// The music volume while the sound switch is on: the front-end screens, the check-up with
// its zoom views, the delivery and the return to the foreground; the examination and the
// care play it quieter (their phase style says how loud).
inline constexpr float kFrontEndMusicVolume = 0.3f;

// The sound switch silences only the music; effects always play at full volume.
void applyMusicSwitch(float onVolume);
// Flips the sound switch and applies it.
void toggleMusicSwitch(float onVolume);

}  // namespace game
