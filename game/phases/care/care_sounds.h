/*
 * Names the care phase's music and effect files for its handlers; some are aliases of entries in
 * the shared sound list, the rest are literal file names.
 */
#pragma once

#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"

namespace game::care {

inline constexpr const char* kMusic = sound_files::kMainScreenMusic;
inline constexpr const char* kOpeningPrompt = "Oh the baby has got heart.mp3";
inline constexpr const char* kSelectSound = sound_files::kToolSelect;
inline constexpr const char* kEyeDropSound = "eye drop.mp3";
inline constexpr const char* kTissueSound = "tissue.mp3";
inline constexpr const char* kCreamSound = "cream.mp3";
inline constexpr const char* kThermometerSound = sound_files::kThermometer;
inline constexpr const char* kIceBagSound = "ice bag sound.mp3";

}  // namespace game::care
