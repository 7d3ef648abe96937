#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions_animation.h"

namespace game {

// The picture file of frame n.
std::string framePicture(const char* pattern, int n);

// Picture files of a frame animation from a "%d" pattern: from..to with both ends included,
// counting up or down.
std::vector<std::string> frameRange(const char* pattern, int from, int to);

// Several runs of one pattern one after the other, e.g. {{5, 10}, {10, 5}}.
struct FrameRun {
    int from;
    int to;
};

// The lists the characters play on every cycle are built once for each source and numbers
// and then shared. A source is one of the parts' constant patterns (or naming functions),
// told apart by address.
engine::FrameList frameRuns(const char* pattern, std::initializer_list<FrameRun> runs);
// The frames of the given numbers, in that order.
engine::FrameList numberedFrames(const char* pattern, std::initializer_list<int> numbers);
// The same with names from a function of the frame number.
using FrameNamer = std::string (*)(int n);
engine::FrameList numberedFrames(FrameNamer name, std::initializer_list<int> numbers);
engine::FrameList frameRuns(FrameNamer name, std::initializer_list<FrameRun> runs);
// One picture, told apart by the name's address like the patterns.
engine::FrameList singleFrame(const char* name);

}  // namespace game
