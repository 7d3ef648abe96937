/*
 * Gathers the delivery's sound file names and prompt delays, so that the handlers refer to
 * constants instead of literals.
 */
#pragma once

#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"

// What the delivery plays: its music, voice prompts and tool sounds.
namespace game::delivery {

inline constexpr const char* kMusic = sound_files::kMainScreenMusic;
inline constexpr const char* kSelectSound = sound_files::kToolSelect;
// These strings are asset names and have to match the files exactly, spelling and spaces included.
inline constexpr const char* kCarefulPrompt = "be carefull.mp3";
inline constexpr const char* kCutPrompt = "cut the amblical cord.mp3";
inline constexpr const char* kBandagePrompt = "put the banded.mp3";
inline constexpr const char* kTowelPrompt = "cover the body.mp3";
inline constexpr const char* kClipSound = "clip.mp3";
inline constexpr const char* kScissorSound = "scissor.mp3";
inline constexpr const char* kPopSound = "bandage popUP 2.mp3";
inline constexpr const char* kClockTick = "clock.mp3";
inline constexpr const char* kDeliveryTimeVoice = "Oooo its delivery time.mp3";
inline constexpr const char* kBirthVoice = "its so cute.mp3";
// Delays in seconds. Picking up the cutter plays the selection sound at once and its prompt 0.2 s
// later; the bandage's prompt waits a full second.
inline constexpr double kCutPromptAfter = 0.2;
inline constexpr double kBandagePromptAfter = 1.0;
inline constexpr double kTowelPromptAfter = 0.1;

}  // namespace game::delivery
