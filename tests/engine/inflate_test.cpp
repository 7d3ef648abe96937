// Built twice: against zlib's inflater (the native build's) and stb_image's (the browser
// build's), which must agree on every stream.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "inflate.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kLimit = 1u << 20;

// Repeatable bytes whose pattern shifts every 32 bytes, so they compress but are not one long run.
Bytes sample(std::size_t size) {
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>((i * 7) ^ (i >> 5));
    return data;
}

// windowBits as zlib takes them: 15 a zlib stream, 16 + 15 gzip, -15 raw deflate.
Bytes deflated(const Bytes& in, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so the single Z_FINISH call below has room to finish the
    // stream.
    Bytes out(deflateBound(&z, uLong(in.size())) + 32);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void appendLittleEndian32(Bytes& out, uLong value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A gzip member with every optional header field: extra data, file name, comment, header CRC.
Bytes gzipWithHeaderFields(const Bytes& in) {
    Bytes out{0x1f, 0x8b, 8, 0x04 | 0x08 | 0x10 | 0x02, 0, 0, 0, 0, 0, 3};
    // The extra data starts with its own length, 4, low byte first. The two texts after it keep
    // their closing zero, which is how a reader finds their end.
    out.insert(out.end(), {4, 0, 'a', 'b', 'c', 'd'});
    for (const char* text : {"picture.png", "made for the test"})
        out.insert(out.end(), text, text + std::strlen(text) + 1);
    // Taken over the whole header so far, so it must come after the other fields; only its low 16
    // bits are stored.
    const uLong headerCrc = crc32(0, out.data(), uInt(out.size()));
    out.insert(out.end(), {static_cast<unsigned char>(headerCrc), static_cast<unsigned char>(headerCrc >> 8)});
    const Bytes body = deflated(in, -MAX_WBITS);
    out.insert(out.end(), body.begin(), body.end());
    // The trailer describes the uncompressed bytes: their CRC-32, then their count.
    appendLittleEndian32(out, crc32(0, in.data(), uInt(in.size())));
    appendLittleEndian32(out, uLong(in.size()));
    return out;
}

TEST(Inflate, GzipAndZlibStreamsGiveTheirBytesBack) {
    // Size 0 must give an empty result, not a refusal; 300000 is larger than deflate's 32 KB
    // window and still under kLimit.
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(5000), std::size_t(300000)}) {
        const Bytes data = sample(size);
        EXPECT_EQ(engine::inflateStream(deflated(data, 16 + MAX_WBITS), kLimit), data) << "gzip, " << size;
        EXPECT_EQ(engine::inflateStream(deflated(data, MAX_WBITS), kLimit), data) << "zlib, " << size;
        EXPECT_EQ(engine::inflateStream(gzipWithHeaderFields(data), kLimit), data) << "gzip fields, " << size;
    }
}

TEST(Inflate, RefusesBrokenOrOversizedStreams) {
    const Bytes data = sample(5000);
    const Bytes gzip = deflated(data, 16 + MAX_WBITS);
    const Bytes zlib = deflated(data, MAX_WBITS);
    // Works on a copy, so the good streams stay usable for the other rows.
    auto flipped = [](Bytes b, std::size_t at) {
        b[at] ^= 0x55;
        return b;
    };
    // A gzip member ends in its CRC and length, 4 bytes each, so size - 6 falls in the CRC; a zlib
    // stream ends in its 4-byte Adler-32. The limit rows allow 4999 bytes for a result of 5000.
    const struct {
        const char* what;
        Bytes stream;
        std::size_t limit;
    } cases[] = {
        {"empty", {}, kLimit},
        {"not compressed", data, kLimit},
        {"gzip, truncated", Bytes(gzip.begin(), gzip.begin() + gzip.size() / 2), kLimit},
        {"gzip, wrong CRC", flipped(gzip, gzip.size() - 6), kLimit},
        {"zlib, wrong Adler-32", flipped(zlib, zlib.size() - 1), kLimit},
        {"zlib, truncated", Bytes(zlib.begin(), zlib.end() - 8), kLimit},
        {"gzip, past the limit", gzip, data.size() - 1},
        {"zlib, past the limit", zlib, data.size() - 1},
    };
    for (const auto& c : cases) EXPECT_FALSE(engine::inflateStream(c.stream, c.limit)) << c.what;
}

}  // namespace
