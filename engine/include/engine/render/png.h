#pragma once

#include <string>

namespace engine::render {

// Writes 8-bit RGBA rows (top row first, `pitch` bytes apart) as a PNG file.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch);

}  // namespace engine::render
