#pragma once

namespace game {

// The four phase scenes, named after their classes.
enum class PhaseScene { level_1, New_Phase2, level_3, maternityphase4 };

// What differs between the phase scenes in the parts they share: the settings bar and
// the end of the phase. Everything else about those parts is the same everywhere.
struct PhaseSceneStyle {
    int phase;                // "Completlevel" is raised to this from phase - 1
    const char* pressSound;   // the settings button
    const char* switchSound;  // the sound switch
    float musicOnVolume;      // the music volume while `music` is 1
    bool stopEffectsBeforeLeaving;
    const char* leaveSound;  // the menu button, just before leaving
    int settingsMenuZ;
    double respondDelay;           // after unfolding, until the sound and menu buttons respond
    double openDelayAtCompletion;  // until the bar unfolds by itself
    // The end-of-phase cues outlive the scene's cancel-all of its callbacks (the scenes that
    // cancel them at every touch); otherwise that cancel-all stops them too.
    bool cuesOutliveCancelAll;
};

const PhaseSceneStyle& styleOf(PhaseScene scene);

}  // namespace game
