#include "engine/render/png.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#if MATERNITY_PNG_ZLIB
#include <zlib.h>

#include <array>
#include <cstdint>
#else
// Without zlib (the browser build) the writer's own deflate does the work, on the whole picture.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#endif

namespace engine::render {

#if MATERNITY_PNG_ZLIB

namespace {

constexpr std::size_t kOutBytes = 64 * 1024;

void put32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

}  // namespace

// One IDAT chunk whose length is written once the compressed rows are all out; the rows go
// unfiltered and deflated at zlib's fastest level. The game's pictures are flat colours,
// which the match search finds as well along a row as a filter would across rows: the files
// come out smaller than "up"-filtered ones, and no filter pass is spent on them.
struct PngWriter::State {
    std::string path;
    std::FILE* file = nullptr;
    int width = 0;
    int height = 0;
    int rows = 0;
    bool failed = false;
    z_stream zip{};
    std::size_t rowBytes = 0;
    std::vector<unsigned char> out = std::vector<unsigned char>(kOutBytes);
    long idatAt = 0;
    std::uint32_t idatLength = 0;
    uLong idatCrc = 0;

    void write(const unsigned char* data, std::size_t size) {
        if (!failed && std::fwrite(data, 1, size, file) != size) failed = true;
    }
    void chunk(const char* tag, const unsigned char* data, std::uint32_t size) {
        unsigned char head[8];
        put32(head, size);
        std::copy(tag, tag + 4, head + 4);
        write(head, 8);
        uLong crc = crc32(0, head + 4, 4);
        // Not with a null buffer: zlib takes that as asking for the initial value.
        if (size > 0) {
            write(data, size);
            crc = crc32(crc, data, size);
        }
        unsigned char tail[4];
        put32(tail, std::uint32_t(crc));
        write(tail, 4);
    }
    // Deflates `size` bytes and writes what comes out, until zlib wants more (or, finishing,
    // until the stream ends).
    void deflateInto(const unsigned char* data, std::size_t size, int flush) {
        zip.next_in = const_cast<unsigned char*>(data);
        zip.avail_in = uInt(size);
        int status = Z_OK;
        do {
            zip.next_out = out.data();
            zip.avail_out = uInt(out.size());
            status = deflate(&zip, flush);
            const std::size_t produced = out.size() - zip.avail_out;
            write(out.data(), produced);
            idatCrc = crc32(idatCrc, out.data(), uInt(produced));
            idatLength += std::uint32_t(produced);
        } while (zip.avail_out == 0 || (flush == Z_FINISH && status == Z_OK));
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) failed = true;
    }
};

PngWriter::PngWriter(const std::string& path, int width, int height) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.path = path;
    s.width = width;
    s.height = height;
    s.file = width > 0 && height > 0 ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!s.file || deflateInit(&s.zip, Z_BEST_SPEED) != Z_OK) {
        s.failed = true;
        return;
    }
    s.rowBytes = std::size_t(width) * 4;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    s.write(kSignature, sizeof kSignature);
    std::array<unsigned char, 13> header{};
    put32(header.data(), std::uint32_t(width));
    put32(header.data() + 4, std::uint32_t(height));
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    s.chunk("IHDR", header.data(), header.size());
    s.idatAt = std::ftell(s.file);
    static constexpr unsigned char kIdat[8] = {0, 0, 0, 0, 'I', 'D', 'A', 'T'};
    s.write(kIdat, sizeof kIdat);
    s.idatCrc = crc32(0, kIdat + 4, 4);
}

PngWriter::~PngWriter() {
    State& s = *state_;
    if (s.zip.state) deflateEnd(&s.zip);
    if (!s.file) return;
    std::fclose(s.file);
    std::remove(s.path.c_str());
}

void PngWriter::addRow(const unsigned char* rgba) {
    State& s = *state_;
    if (s.failed || s.rows == s.height) {
        s.failed = true;
        return;
    }
    static constexpr unsigned char kNoFilter = 0;
    s.deflateInto(&kNoFilter, 1, Z_NO_FLUSH);
    s.deflateInto(rgba, s.rowBytes, Z_NO_FLUSH);
    ++s.rows;
}

bool PngWriter::finish() {
    State& s = *state_;
    if (!s.file) return false;
    if (s.rows != s.height) s.failed = true;
    if (!s.failed) s.deflateInto(nullptr, 0, Z_FINISH);
    unsigned char word[4];
    put32(word, std::uint32_t(s.idatCrc));
    s.write(word, 4);
    s.chunk("IEND", nullptr, 0);
    put32(word, s.idatLength);
    if (s.failed || std::fseek(s.file, s.idatAt, SEEK_SET) != 0) s.failed = true;
    s.write(word, 4);
    const bool closed = std::fclose(s.file) == 0;
    s.file = nullptr;
    if (s.failed || !closed) {
        std::remove(s.path.c_str());
        return false;
    }
    return true;
}

#else

struct PngWriter::State {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

PngWriter::PngWriter(const std::string& path, int width, int height)
    : state_(std::make_unique<State>(State{path, width, height, {}})) {
    if (width > 0 && height > 0) state_->rgba.reserve(std::size_t(width) * height * 4);
}

PngWriter::~PngWriter() = default;

void PngWriter::addRow(const unsigned char* rgba) {
    State& s = *state_;
    s.rgba.insert(s.rgba.end(), rgba, rgba + std::size_t(s.width) * 4);
}

bool PngWriter::finish() {
    State& s = *state_;
    if (s.width <= 0 || s.height <= 0 || s.rgba.size() != std::size_t(s.width) * s.height * 4) return false;
    // Unfiltered, as the zlib writer does: the writer's search over five filters per row is slow.
    stbi_write_force_png_filter = 0;
    return stbi_write_png(s.path.c_str(), s.width, s.height, 4, s.rgba.data(), s.width * 4) != 0;
}

#endif

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch,
              const RowObserver& also) {
    PngWriter png(path, width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + std::size_t(y) * pitch;
        png.addRow(row);
        if (also) also(row);
    }
    return png.finish();
}

}  // namespace engine::render
