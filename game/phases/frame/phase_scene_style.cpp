/*
 * Holds one constant row of settings per phase scene and looks it up by enum value. The rows last
 * for the whole program, so a returned reference stays valid.
 */
#include "game/phases/frame/phase_scene_style.h"

namespace game {

namespace {

constexpr const char* kJointTap = "joint tap.mp3";

// In the order of PhaseScene.
constexpr PhaseSceneStyle kStyles[] = {
    {.className = "level_1",
     .phase = 1,
     .pressSound = kJointTap,
     .switchSound = sound_files::kPickButton,
     .stopEffectsBeforeLeaving = false,
     .leaveSound = kJointTap,
     .openDelayAtCompletion = 3.0},
    {.className = "New_Phase2",
     .phase = 2,
     .musicOnVolume = 0.2f,
     .openDelayAtCompletion = 3.0,
     .cuesOutliveCancelAll = true},
    {.className = "level_3",
     .phase = 3,
     .settingsMenuZ = 4,
     .respondDelay = 0.0,
     .openDelayAtCompletion = 0.2,
     .cuesOutliveCancelAll = true},
    {.className = "maternityphase4", .phase = 4, .musicOnVolume = 0.2f, .openDelayAtCompletion = 0.1},
};

}  // namespace

// The enum value is the index: level_3 is 2 and gets the third row. Reordering either list alone
// would give scenes each other's settings.
const PhaseSceneStyle& styleOf(PhaseScene scene) { return kStyles[static_cast<int>(scene)]; }

}  // namespace game
