// The browser build has no zlib: stb_image's inflater, which PNG decoding needs anyway, reads
// the raw deflate data, and the gzip or zlib wrapper around it is taken apart here.
#include <algorithm>
#include <cstdint>

#include <stb/stb_image.h>

#include "../inflate.h"

namespace engine {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kGzipHeader = 10;
constexpr std::size_t kGzipTrailer = 8;  // CRC-32, then the length modulo 2^32
constexpr std::size_t kZlibHeader = 2;
constexpr std::size_t kZlibTrailer = 4;  // Adler-32

std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::uint32_t crc32(const Bytes& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

// Where the deflate data of a gzip member starts, past the optional header fields.
std::optional<std::size_t> gzipBody(const Bytes& in) {
    if (in.size() < kGzipHeader + kGzipTrailer || in[0] != 0x1f || in[1] != 0x8b || in[2] != 8) return std::nullopt;
    const unsigned flags = in[3];
    std::size_t at = kGzipHeader;
    if (flags & 0x04) {  // extra field, with its length
        if (at + 2 > in.size()) return std::nullopt;
        at += 2 + (std::size_t(in[at]) | std::size_t(in[at + 1]) << 8);
    }
    for (unsigned field : {0x08u, 0x10u}) {  // file name, comment: zero-terminated
        if (!(flags & field)) continue;
        while (at < in.size() && in[at] != 0) ++at;
        ++at;
    }
    if (flags & 0x02) at += 2;  // header CRC
    if (at + kGzipTrailer > in.size()) return std::nullopt;
    return at;
}

bool isZlib(const Bytes& in) {
    return in.size() >= kZlibHeader + kZlibTrailer && (in[0] & 0x0F) == 8 && (unsigned(in[0]) << 8 | in[1]) % 31 == 0;
}

// Deflate data does not say how long it inflates (a gzip trailer gives only the low 32
// bits), so the buffer starts at a guess and doubles until the stream fits or passes `maxSize`.
std::optional<Bytes> inflateInto(const unsigned char* data, std::size_t size, bool zlibHeader, std::size_t guess,
                                 std::size_t maxSize) {
    Bytes out;
    for (std::size_t capacity = std::max<std::size_t>(guess, 1024);; capacity *= 2) {
        capacity = std::min(capacity, maxSize);
        out.resize(capacity);
        char* buffer = reinterpret_cast<char*>(out.data());
        const char* input = reinterpret_cast<const char*>(data);
        const int n = zlibHeader ? stbi_zlib_decode_buffer(buffer, int(capacity), input, int(size))
                                 : stbi_zlib_decode_noheader_buffer(buffer, int(capacity), input, int(size));
        if (n >= 0) {
            out.resize(std::size_t(n));
            return out;
        }
        if (capacity == maxSize) return std::nullopt;
    }
}

}  // namespace

std::optional<Bytes> inflateStream(const Bytes& in, std::size_t maxSize) {
    if (in.size() > std::size_t(INT32_MAX)) return std::nullopt;
    if (const std::optional<std::size_t> body = gzipBody(in)) {
        const unsigned char* trailer = in.data() + in.size() - kGzipTrailer;
        const std::size_t expected = littleEndian32(trailer + 4);
        std::optional<Bytes> out = inflateInto(in.data() + *body, in.size() - *body, false, expected, maxSize);
        if (!out || crc32(*out) != littleEndian32(trailer) || std::uint32_t(out->size()) != littleEndian32(trailer + 4))
            return std::nullopt;
        return out;
    }
    if (isZlib(in)) {
        std::optional<Bytes> out = inflateInto(in.data(), in.size(), true, in.size() * 4, maxSize);
        if (!out || adler32(*out) != bigEndian32(in.data() + in.size() - kZlibTrailer)) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace engine
