#pragma once

#include <string>

// A folder of tiny pictures for the animation tests, written on first use: frame_1..4.png
// (2 x 2) and original.png (4 x 3).
const std::string& testPictures();
