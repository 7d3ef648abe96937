#include <zlib.h>

#include "inflate.h"

namespace engine {

std::optional<std::vector<unsigned char>> inflateStream(const std::vector<unsigned char>& in, std::size_t maxSize) {
    z_stream z{};
    // 32 + MAX_WBITS: a gzip or a zlib header, whichever the data has.
    if (inflateInit2(&z, 32 + MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    std::vector<unsigned char> out;
    constexpr std::size_t kChunk = 64u << 10;
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= maxSize) {
        const std::size_t used = out.size();
        out.resize(used + kChunk);
        z.next_out = out.data() + used;
        z.avail_out = uInt(kChunk);
        rc = inflate(&z, Z_NO_FLUSH);
        out.resize(used + kChunk - z.avail_out);
    }
    inflateEnd(&z);
    // Whole chunks may overshoot the bound: what lies past it counts.
    if (rc != Z_STREAM_END || out.size() > maxSize) return std::nullopt;
    return out;
}

}  // namespace engine
