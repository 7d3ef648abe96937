#include "game/characters/frame_names.h"

#include <cstdio>

namespace game {

std::string framePicture(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::vector<std::string> frameRange(const char* pattern, int from, int to) {
    std::vector<std::string> frames;
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        frames.push_back(framePicture(pattern, n));
        if (n == to) break;
    }
    return frames;
}

std::vector<std::string> frameRuns(const char* pattern, std::initializer_list<FrameRun> runs) {
    std::vector<std::string> frames;
    for (const FrameRun& run : runs) {
        std::vector<std::string> part = frameRange(pattern, run.from, run.to);
        frames.insert(frames.end(), part.begin(), part.end());
    }
    return frames;
}

}  // namespace game
