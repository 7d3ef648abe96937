/*
 * Names the examination's music and effect files in one place, taking some from sound_files and
 * spelling out the rest.
 */
#pragma once

#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"

namespace game::examination {

// The same track as in restartMusicIfOn, so the restart after the build keeps the tune.
inline constexpr const char* kMusic = sound_files::kMainScreenMusic;
inline constexpr const char* kOpeningPrompt = "i need further examination.mp3";
inline constexpr const char* kSelectSound = sound_files::kToolSelect;
inline constexpr const char* kPumpSound = "bood pressure.mp3";
inline constexpr const char* kThermometerSound = sound_files::kThermometer;
inline constexpr const char* kOxygenSound = "oxygen mask.mp3";

}  // namespace game::examination
