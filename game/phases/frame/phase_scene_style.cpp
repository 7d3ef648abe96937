#include "game/phases/frame/phase_scene_style.h"
#include "game/shared/sound_files.h"

namespace game {

namespace {

constexpr const char* kJointTap = "joint tap.mp3";
constexpr const char* kPickButton = sound_files::kPickButton;
constexpr const char* kOtherButton = sound_files::kOtherButton;

// In the order of PhaseScene.
constexpr PhaseSceneStyle kStyles[] = {
    {.phase = 1,
     .pressSound = kJointTap,
     .switchSound = kPickButton,
     .musicOnVolume = 0.3f,
     .stopEffectsBeforeLeaving = false,
     .leaveSound = kJointTap,
     .settingsMenuZ = 100,
     .respondDelay = 0.5,
     .openDelayAtCompletion = 3.0,
     .cuesOutliveCancelAll = false},
    {.phase = 2,
     .pressSound = kOtherButton,
     .switchSound = kOtherButton,
     .musicOnVolume = 0.2f,
     .stopEffectsBeforeLeaving = true,
     .leaveSound = kOtherButton,
     .settingsMenuZ = 100,
     .respondDelay = 0.5,
     .openDelayAtCompletion = 3.0,
     .cuesOutliveCancelAll = true},
    {.phase = 3,
     .pressSound = kOtherButton,
     .switchSound = kOtherButton,
     .musicOnVolume = 0.3f,
     .stopEffectsBeforeLeaving = true,
     .leaveSound = kOtherButton,
     .settingsMenuZ = 4,
     .respondDelay = 0.0,
     .openDelayAtCompletion = 0.2,
     .cuesOutliveCancelAll = true},
    {.phase = 4,
     .pressSound = kOtherButton,
     .switchSound = kOtherButton,
     .musicOnVolume = 0.2f,
     .stopEffectsBeforeLeaving = true,
     .leaveSound = kOtherButton,
     .settingsMenuZ = 100,
     .respondDelay = 0.5,
     .openDelayAtCompletion = 0.1,
     .cuesOutliveCancelAll = false},
};

}  // namespace

const PhaseSceneStyle& styleOf(PhaseScene scene) { return kStyles[static_cast<int>(scene)]; }

}  // namespace game
