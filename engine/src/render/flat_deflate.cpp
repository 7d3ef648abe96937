/*
 * Compresses a buffer into a zlib stream in one pass with deflate's fixed Huffman codes. At each
 * position it looks back at just two distances, four bytes and one line, and sends the longer
 * match, or a literal when neither is long enough. The code tables are built once, on first use,
 * and BitWriter packs the codes into bytes. Nothing checks for room while writing, so the output
 * must hold flatDeflateBound(size) bytes.
 */
#include "flat_deflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <libdeflate.h>

namespace engine::render {

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// The fixed Huffman codes of deflate, bit-reversed as the stream sends them: the literal or
// length symbol and its code length; the length symbol and extra bits of each match length.
struct FixedCodes {
    std::array<std::uint16_t, 288> code{};
    std::array<std::uint8_t, 288> bits{};
    std::array<std::uint16_t, kMaxMatch + 1> lengthSymbol{};
    std::array<std::uint8_t, kMaxMatch + 1> lengthExtraBits{};
    std::array<std::uint16_t, kMaxMatch + 1> lengthExtra{};

    static unsigned reversed(unsigned v, int n) {
        unsigned r = 0;
        for (int i = 0; i < n; ++i) r |= ((v >> i) & 1u) << (n - 1 - i);
        return r;
    }

    FixedCodes() {
        for (unsigned s = 0; s < 288; ++s) {
            // Each row gives a range's first symbol, the code of that symbol and the code length;
            // codes count up within a range. Symbol 65 gets 0x30 + 65 = 0x71 in 8 bits, before
            // reversal.
            const auto [first, base, n] = s < 144   ? std::array<unsigned, 3>{0, 0x30, 8}
                                          : s < 256 ? std::array<unsigned, 3>{144, 0x190, 9}
                                          : s < 280 ? std::array<unsigned, 3>{256, 0, 7}
                                                    : std::array<unsigned, 3>{280, 0xc0, 8};
            code[s] = std::uint16_t(reversed(base + s - first, int(n)));
            bits[s] = std::uint8_t(n);
        }
        static constexpr std::uint16_t kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::uint8_t kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int i = 0; i < 29; ++i)
            for (int len = kBase[i]; len < kBase[i] + (1 << kExtra[i]) && len <= kMaxMatch; ++len) {
                // Length 20 falls in the group based at 19, i = 12, so it gets symbol 269 and
                // extra value 1 in 2 bits. Length 258 is written twice: the last group replaces
                // the entry from the group at 227 with a symbol that needs no extra bits.
                lengthSymbol[len] = std::uint16_t(257 + i);
                lengthExtraBits[len] = kExtra[i];
                lengthExtra[len] = std::uint16_t(len - kBase[i]);
            }
    }
};

const FixedCodes& fixedCodes() {
    static const FixedCodes codes;
    return codes;
}

struct DistanceCode {
    unsigned code = 0;  // bit-reversed, 5 bits
    unsigned extraBits = 0;
    unsigned extra = 0;
};

// Takes distances from 1 to 32768; zero would run the search off the front of the table. Distance
// 7680 lands on base 6145, i = 25, with 11 extra bits holding 1535.
DistanceCode distanceCode(std::size_t distance) {
    static constexpr std::uint16_t kBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int i = 29;
    while (kBase[i] > distance) --i;
    const unsigned extraBits = i < 4 ? 0 : unsigned(i / 2 - 1);
    return {FixedCodes::reversed(unsigned(i), 5), extraBits, unsigned(distance - kBase[i])};
}

struct BitWriter {
    unsigned char* out;
    std::uint64_t buffer = 0;
    unsigned count = 0;

    // Fewer than 32 bits wait between calls, so a value of up to 32 bits fits the buffer. The
    // value must have no bits set above n, or they would corrupt the next code.
    void put(std::uint64_t v, unsigned n) {
        buffer |= v << count;
        count += n;
        if (count >= 32) {
            const std::uint32_t word = std::uint32_t(buffer);
            std::memcpy(out, &word, 4);  // little-endian, as deflate's bits go
            out += 4;
            buffer >>= 32;
            count -= 32;
        }
    }
    void flush() {
        // Sends the remaining bits; the last byte is filled up with zeros.
        for (; count > 0; count = count > 8 ? count - 8 : 0) {
            *out++ = static_cast<unsigned char>(buffer);
            buffer >>= 8;
        }
    }
};

std::size_t matchLength(const unsigned char* a, const unsigned char* b, std::size_t limit) {
    std::size_t n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        // In little-endian order the lowest differing bit lies in the first differing byte: bit 42
        // divided by 8 gives byte 5.
        if (x != y) return n + std::size_t(__builtin_ctzll(x ^ y) / 8);
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

// A literal takes at most 9 bits, which is size plus an eighth, and no match costs more than that
// per byte it covers. The 16 covers the header, block marks, checksum and rounding.
std::size_t flatDeflateBound(std::size_t size) { return size + size / 8 + 16; }

std::size_t flatDeflate(const unsigned char* data, std::size_t size, std::size_t lineBytes, unsigned char* out) {
    const FixedCodes& fixed = fixedCodes();
    const DistanceCode pixel = distanceCode(4), line = distanceCode(lineBytes);
    // Deflate cannot reach back further than 32768 bytes, so longer lines use only the four-byte
    // distance.
    const bool lineReach = lineBytes <= 32768;
    out[0] = 0x78;  // deflate, 32 KiB window
    out[1] = 0x01;  // fastest
    BitWriter bits{out + 2};
    bits.put(0b011, 3);  // the final block, fixed codes
    std::size_t i = 0;
    while (i < size) {
        const std::size_t limit = std::min<std::size_t>(kMaxMatch, size - i);
        // A match may run past its own distance: a row of one repeated 4-byte pixel matches itself
        // shifted by a pixel, up to 258 bytes at a time.
        const std::size_t alongRow = i >= 4 ? matchLength(data + i, data + i - 4, limit) : 0;
        const std::size_t acrossRows =
            lineReach && i >= lineBytes && alongRow < limit ? matchLength(data + i, data + i - lineBytes, limit) : 0;
        const std::size_t len = std::max(alongRow, acrossRows);
        if (len < kMinMatch) {
            bits.put(fixed.code[data[i]], fixed.bits[data[i]]);
            ++i;
            continue;
        }
        const unsigned symbol = fixed.lengthSymbol[len];
        bits.put(fixed.code[symbol], fixed.bits[symbol]);
        bits.put(fixed.lengthExtra[len], fixed.lengthExtraBits[len]);
        // A tie goes to the four-byte distance, which needs no extra bits.
        const DistanceCode& d = alongRow >= acrossRows ? pixel : line;
        bits.put(d.code, 5);
        bits.put(d.extra, d.extraBits);
        i += len;
    }
    // Symbol 256 ends the block; an empty input goes straight here.
    bits.put(fixed.code[256], fixed.bits[256]);
    bits.flush();
    const std::uint32_t adler = libdeflate_adler32(1, data, size);
    unsigned char* end = bits.out;
    // The checksum goes high byte first, unlike the bit stream before it.
    for (int k = 0; k < 4; ++k) *end++ = static_cast<unsigned char>(adler >> (24 - 8 * k));
    return std::size_t(end - out);
}

}  // namespace engine::render
