#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// The bytes of a gzip or zlib stream, whichever header it has. Nothing when the stream is
// corrupt, fails its check sum or would inflate to more than `maxSize` bytes. Each platform
// inflates with the library it has.
std::optional<std::vector<unsigned char>> inflateStream(const std::vector<unsigned char>& in, std::size_t maxSize);

}  // namespace engine
