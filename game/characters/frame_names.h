#pragma once

#include <initializer_list>
#include <string>
#include <vector>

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
std::vector<std::string> frameRuns(const char* pattern, std::initializer_list<FrameRun> runs);

}  // namespace game
