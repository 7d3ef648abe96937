#pragma once

#include "engine/director.h"

namespace game::examination {

inline constexpr const char* kMusic = "MAIN SCREEN.mp3";
inline constexpr const char* kOpeningPrompt = "i need further examination.mp3";
inline constexpr const char* kSelectSound = "2 select.mp3";
inline constexpr const char* kPumpSound = "bood pressure.mp3";
inline constexpr const char* kThermometerSound = "thermometor.mp3";
inline constexpr const char* kOxygenSound = "oxygen mask.mp3";

inline void playEffect(const char* file) {
    engine::Director::instance().audio().playEffect(file);
}

} // namespace game::examination
