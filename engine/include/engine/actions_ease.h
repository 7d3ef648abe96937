#pragma once

#include "engine/action.h"

namespace engine {

// Easing wrappers: the wrapped action runs with its progress t reshaped by a curve that
// starts at 0 and ends at 1. Any finite action can be eased, composites included; curves
// that overshoot (back, elastic) drive it past its ends in between.

ActionPtr easeIn(ActionPtr action, double rate);     // t^rate
ActionPtr easeOut(ActionPtr action, double rate);    // t^(1/rate)
ActionPtr easeInOut(ActionPtr action, double rate);  // t^rate on each half

ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);

ActionPtr easeExponentialIn(ActionPtr action);
ActionPtr easeExponentialOut(ActionPtr action);
ActionPtr easeExponentialInOut(ActionPtr action);

// Overshoot 1.70158; the in-out form uses 1.70158 * 1.525 on each half.
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBackInOut(ActionPtr action);

ActionPtr easeElasticIn(ActionPtr action, double period = 0.3);
ActionPtr easeElasticOut(ActionPtr action, double period = 0.3);
ActionPtr easeElasticInOut(ActionPtr action, double period = 0.45);

ActionPtr easeBounceIn(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);
ActionPtr easeBounceInOut(ActionPtr action);

}  // namespace engine
