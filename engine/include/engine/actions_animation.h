#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"

namespace engine {

// The picture names of an animation, shared by its copies: an animation kept and played
// again, or a list built once and played every cycle, copies no names.
class FrameList {
public:
    FrameList() = default;
    FrameList(std::vector<std::string> names)
        : names_(std::make_shared<const std::vector<std::string>>(std::move(names))) {}
    FrameList(std::initializer_list<std::string> names) : FrameList(std::vector<std::string>(names)) {}

    std::size_t size() const { return names_ ? names_->size() : 0; }
    bool empty() const { return size() == 0; }
    const std::string& operator[](std::size_t i) const { return (*names_)[i]; }

private:
    std::shared_ptr<const std::vector<std::string>> names_;
};

// Pictures shown one after another on a sprite, each for `delayPerFrame` seconds.
struct Animation {
    FrameList frames;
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
