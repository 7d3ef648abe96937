#pragma once

#include <string>
#include <vector>

#include "engine/action.h"

namespace engine {

// Pictures shown one after another on a sprite, each for `delayPerFrame` seconds.
struct Animation {
    std::vector<std::string> frames;
    double delayPerFrame = 0;
    // Puts back the sprite's picture from before the animation when the animation ends or
    // is stopped; otherwise the frame shown last stays.
    bool restoreOriginalFrame = false;
};

// Frame k (from 1) shows from (k - 1) * delay; frame 1 from the start. Lasts
// frames * delay. Pictures load through the sprite, so a missing one leaves it empty. On
// a target that is not a sprite it only lets its time pass.
ActionPtr animate(Animation animation);

}  // namespace engine
