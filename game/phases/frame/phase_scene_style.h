#pragma once

#include "game/shared/sound_files.h"

namespace game {

// The four phase scenes, named after their classes.
enum class PhaseScene { level_1, New_Phase2, level_3, maternityphase4 };

// What differs between the phase scenes in the parts they share: the name, the settings bar
// and the end of the phase. Everything else about those parts is the same everywhere; the
// defaults are what most scenes have.
struct PhaseSceneStyle {
    const char* className;
    int phase;                                            // "Completlevel" is raised to this from phase - 1
    const char* pressSound = sound_files::kOtherButton;   // the settings button
    const char* switchSound = sound_files::kOtherButton;  // the sound switch
    float musicOnVolume = 0.3f;                           // the music volume while `music` is 1
    bool stopEffectsBeforeLeaving = true;
    const char* leaveSound = sound_files::kOtherButton;  // the menu button, just before leaving
    int settingsMenuZ = 100;
    double respondDelay = 0.5;     // after unfolding, until the sound and menu buttons respond
    double openDelayAtCompletion;  // until the bar unfolds by itself
    // The end-of-phase cues outlive the scene's cancel-all of its callbacks (the scenes that
    // cancel them at every touch); otherwise that cancel-all stops them too.
    bool cuesOutliveCancelAll = false;
};

const PhaseSceneStyle& styleOf(PhaseScene scene);

}  // namespace game
