#pragma once

#include <cstdint>

namespace engine::render {

// Eight pixels at a time of PixelCombine::row, on processors with AVX2 (asked at run time).
// Returns how many of the n pixels it did, from the first: a multiple of eight, or none.
// Apart from PixelCombine so that nothing inline is compiled for AVX2 and shared.
int combineRowAvx2(int mode, const unsigned* modulation, bool plain, bool byShift, std::uint32_t* to,
                   const std::uint32_t* from, int n);

}  // namespace engine::render
