/*
 * Keeps the per-scene differences in one constant table that styleOf() reads by index.
 */
#include "game/phases/frame/phase_scene_style.h"
#include "game/shared/sound_files.h"

namespace game {

namespace {

constexpr const char* kJointTap = "joint tap.mp3";
constexpr const char* kPickButton = sound_files::kPickButton;
constexpr const char* kOtherButton = sound_files::kOtherButton;

// Rows must stay in the order of the PhaseScene enum, whose value is the index: level_3 is 2 and
// so takes the third row. The values are positional and follow the field order of PhaseSceneStyle.
constexpr PhaseSceneStyle kStyles[] = {
    /* level_1 */ {1, kJointTap, kPickButton, 0.3f, false, kJointTap, 100, 0.5, 3.0, false},
    /* New_Phase2 */ {2, kOtherButton, kOtherButton, 0.2f, true, kOtherButton, 100, 0.5, 3.0, true},
    /* level_3 */ {3, kOtherButton, kOtherButton, 0.3f, true, kOtherButton, 4, 0.0, 0.2, true},
    /* maternityphase4 */ {4, kOtherButton, kOtherButton, 0.2f, true, kOtherButton, 100, 0.5, 0.1, false},
};

}  // namespace

const PhaseSceneStyle& styleOf(PhaseScene scene) { return kStyles[static_cast<int>(scene)]; }

}  // namespace game
