#pragma once

#include <string>

#include "canvas.h"

namespace pictures {

// Writes the canvas as PNG, or as JPEG (no alpha, over black) when the name ends in .jpeg/.jpg.
void write_picture(const Canvas& canvas, const std::string& path);

}  // namespace pictures
