#pragma once

#include "engine/node.h"

// The two scale effects that answer a press or ask for attention.
namespace game {

// The effect numbers KivEntryAction knows.
inline constexpr int EntryPulse = 8;    // dip, swell, settle: the menu button's attention pulse
inline constexpr int EntryWobble = 10;  // stretch one axis, then the other: a press of the settings button

struct KivActionEffects {
    // Runs the effect's scale steps of `duration` on the node, the pulse after `delay`; any other
    // effect number does nothing.
    static void KivEntryAction(engine::Node* node, double duration, double delay, int effect);
};

}  // namespace game
