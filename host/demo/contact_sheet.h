#pragma once

#include <string>
#include <vector>

namespace host {

// One PNG of all the given pictures, shrunk to thumbnails in a grid, in order.
bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& out, int columns = 5,
                       int thumbWidth = 192, int thumbHeight = 256);

}  // namespace host
