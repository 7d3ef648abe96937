#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// "To" actions read their start value from the target when they start and end exactly on
// the value given; "by" actions end at the start value changed by the amount given.

ActionPtr moveTo(double duration, Vec2 position);
ActionPtr moveBy(double duration, Vec2 delta);

ActionPtr scaleTo(double duration, float scale);
ActionPtr scaleTo(double duration, float scaleX, float scaleY);
// Multiplies the start scale.
ActionPtr scaleBy(double duration, float factor);
ActionPtr scaleBy(double duration, float factorX, float factorY);

// Degrees clockwise, straight from the start angle to the one given (no shortest way round).
ActionPtr rotateTo(double duration, float degrees);
ActionPtr rotateBy(double duration, float degrees);

// Does nothing for its duration.
ActionPtr delayTime(double duration);

}  // namespace engine
