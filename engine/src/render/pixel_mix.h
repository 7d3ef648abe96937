#pragma once

#include <cstdint>

namespace engine::render {

// Red, green, blue and alpha bytes in this order in memory: the decoded pictures' and the
// PNG rows' layout, so that neither is converted.
using Pixel = std::uint32_t;

// How a texel lands on the target.
enum class Mix { Replace, Blend, Add };

}  // namespace engine::render
