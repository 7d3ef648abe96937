#pragma once

#include <cstddef>

namespace engine::render {

// A zlib stream of `size` bytes of picture lines `lineBytes` long, made of fixed-code
// literals and of runs that repeat the pixel before (4 bytes back) or the line above: what
// pictures of flat colours are mostly made of, found without a search. Returns the stream's
// size; `out` holds flatDeflateBound(size) bytes.
std::size_t flatDeflate(const unsigned char* data, std::size_t size, std::size_t lineBytes, unsigned char* out);
std::size_t flatDeflateBound(std::size_t size);

}  // namespace engine::render
