#pragma once

#include <vector>

namespace engine::render {

// The current GL framebuffer's width x height pixels as 8-bit RGBA rows, top row first (GL
// reads them from the bottom). Call it once the frame is finished.
std::vector<unsigned char> readBackRgba(int width, int height);

}  // namespace engine::render
