#pragma once

// The sound files that several screens and scenes play.
namespace game::sound_files {

inline constexpr const char* kMainScreenMusic = "MAIN SCREEN.mp3";
inline constexpr const char* kPlayButton = "play button.mp3";
inline constexpr const char* kPickButton = "pick button.mp3";
inline constexpr const char* kOtherButton = "other button.mp3";
inline constexpr const char* kRibbonTap = "ribbon tap.mp3";
inline constexpr const char* kToolSelect = "2 select.mp3";
inline constexpr const char* kThermometer = "thermometor.mp3";

}  // namespace game::sound_files
