#pragma once

#include "engine/director.h"

namespace game::care {

inline constexpr const char* kMusic = "MAIN SCREEN.mp3";
inline constexpr const char* kOpeningPrompt = "Oh the baby has got heart.mp3";
inline constexpr const char* kSelectSound = "2 select.mp3";
inline constexpr const char* kEyeDropSound = "eye drop.mp3";
inline constexpr const char* kTissueSound = "tissue.mp3";
inline constexpr const char* kCreamSound = "cream.mp3";
inline constexpr const char* kThermometerSound = "thermometor.mp3";
inline constexpr const char* kIceBagSound = "ice bag sound.mp3";

inline void playEffect(const char* file) { engine::Director::instance().audio().playEffect(file); }

}  // namespace game::care
