#include "engine/render/png.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#if MATERNITY_PNG_ZLIB
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include "flat_deflate.h"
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

// A PNG file being written: its signature and header, then chunks. A file not closed whole
// is removed.
struct PngFile {
    std::string path;
    std::FILE* file = nullptr;
    bool failed = false;

    PngFile(const std::string& where, int width, int height, PngPixels pixels) : path(where) {
        file = width > 0 && height > 0 ? std::fopen(path.c_str(), "wb") : nullptr;
        failed = !file;
        static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        write(kSignature, sizeof kSignature);
        std::array<unsigned char, 13> header{};
        put32(header.data(), std::uint32_t(width));
        put32(header.data() + 4, std::uint32_t(height));
        header[8] = 8;                                  // bits per channel
        header[9] = pixels == PngPixels::Rgba ? 6 : 2;  // RGBA or RGB
        chunk("IHDR", header.data(), header.size());
    }
    ~PngFile() {
        if (!file) return;
        std::fclose(file);
        std::remove(path.c_str());
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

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
    // Ends the file with IEND; true when all of it was written.
    bool close() {
        if (!file) return false;
        chunk("IEND", nullptr, 0);
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        if (failed || !closed) {
            std::remove(path.c_str());
            return false;
        }
        return true;
    }
};

}  // namespace

// One IDAT chunk whose length is written once the compressed rows are all out; the rows go
// unfiltered and deflated at zlib's fastest level. The game's pictures are flat colours,
// which the match search finds as well along a row as a filter would across rows: the files
// come out smaller than "up"-filtered ones, and no filter pass is spent on them.
struct PngWriter::State {
    PngFile png;
    int height = 0;
    int rows = 0;
    z_stream zip{};
    std::size_t rowBytes = 0;
    std::vector<unsigned char> out = std::vector<unsigned char>(kOutBytes);
    long idatAt = 0;
    std::uint32_t idatLength = 0;
    uLong idatCrc = 0;

    State(const std::string& path, int width, int height, PngPixels pixels)
        : png(path, width, height, pixels), height(height) {}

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
            png.write(out.data(), produced);
            idatCrc = crc32(idatCrc, out.data(), uInt(produced));
            idatLength += std::uint32_t(produced);
        } while (zip.avail_out == 0 || (flush == Z_FINISH && status == Z_OK));
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) png.failed = true;
    }
};

PngWriter::PngWriter(const std::string& path, int width, int height, PngPixels pixels)
    : state_(std::make_unique<State>(path, width, height, pixels)) {
    State& s = *state_;
    if (s.png.failed || deflateInit(&s.zip, Z_BEST_SPEED) != Z_OK) {
        s.png.failed = true;
        return;
    }
    s.rowBytes = std::size_t(width) * int(pixels);
    s.idatAt = std::ftell(s.png.file);
    static constexpr unsigned char kIdat[8] = {0, 0, 0, 0, 'I', 'D', 'A', 'T'};
    s.png.write(kIdat, sizeof kIdat);
    s.idatCrc = crc32(0, kIdat + 4, 4);
}

PngWriter::~PngWriter() {
    if (state_->zip.state) deflateEnd(&state_->zip);
}

void PngWriter::addRow(const unsigned char* row) {
    State& s = *state_;
    if (s.png.failed || s.rows == s.height) {
        s.png.failed = true;
        return;
    }
    static constexpr unsigned char kNoFilter = 0;
    s.deflateInto(&kNoFilter, 1, Z_NO_FLUSH);
    s.deflateInto(row, s.rowBytes, Z_NO_FLUSH);
    ++s.rows;
}

bool PngWriter::finish() {
    State& s = *state_;
    if (!s.png.file) return false;
    if (s.rows != s.height) s.png.failed = true;
    if (!s.png.failed) s.deflateInto(nullptr, 0, Z_FINISH);
    unsigned char word[4];
    put32(word, std::uint32_t(s.idatCrc));
    s.png.write(word, 4);
    const long end = std::ftell(s.png.file);
    // The IDAT chunk's length, now known, then back to the end for IEND.
    put32(word, s.idatLength);
    if (s.png.failed || std::fseek(s.png.file, s.idatAt, SEEK_SET) != 0) s.png.failed = true;
    s.png.write(word, 4);
    if (s.png.failed || std::fseek(s.png.file, end, SEEK_SET) != 0) s.png.failed = true;
    return s.png.close();
}

#else

struct PngWriter::State {
    std::string path;
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<unsigned char> pixels;
};

PngWriter::PngWriter(const std::string& path, int width, int height, PngPixels pixels)
    : state_(std::make_unique<State>(State{path, width, height, int(pixels), {}})) {
    if (width > 0 && height > 0) state_->pixels.reserve(std::size_t(width) * height * state_->channels);
}

PngWriter::~PngWriter() = default;

void PngWriter::addRow(const unsigned char* row) {
    State& s = *state_;
    s.pixels.insert(s.pixels.end(), row, row + std::size_t(s.width) * s.channels);
}

bool PngWriter::finish() {
    State& s = *state_;
    if (s.width <= 0 || s.height <= 0 || s.pixels.size() != std::size_t(s.width) * s.height * s.channels) return false;
    // Unfiltered, as the zlib writer does: the writer's search over five filters per row is slow.
    stbi_write_force_png_filter = 0;
    return stbi_write_png(s.path.c_str(), s.width, s.height, s.channels, s.pixels.data(), s.width * s.channels) != 0;
}

#endif

#if MATERNITY_PNG_ZLIB

namespace {

// Unfiltered lines (a filter byte, then a row) of a whole picture, deflated at once as runs
// of the pixel before or the line above: on the game's flat colours about three times faster
// than libdeflate's fastest level, for files about a third larger.
bool writeLines(const std::string& path, int width, int height, const unsigned char* lines, std::size_t size) {
    const std::size_t bound = flatDeflateBound(size);
    // Not value-initialised: the pages past what the compressor writes are never touched.
    const std::unique_ptr<unsigned char[]> packed(new (std::nothrow) unsigned char[bound]);
    if (!packed) return false;
    const std::size_t packedSize = flatDeflate(lines, size, std::size_t(width) * 4 + 1, packed.get());
    if (packedSize > 0x7fffffff) return false;
    PngFile png(path, width, height, PngPixels::Rgba);
    png.chunk("IDAT", packed.get(), std::uint32_t(packedSize));
    return png.close();
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch,
              const RowObserver& also) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t rowBytes = std::size_t(width) * 4, lineBytes = rowBytes + 1;
    const std::unique_ptr<unsigned char[]> lines(new (std::nothrow) unsigned char[lineBytes * height]);
    if (!lines) return false;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + std::size_t(y) * pitch;
        unsigned char* line = lines.get() + lineBytes * y;
        line[0] = 0;  // no filter
        std::memcpy(line + 1, row, rowBytes);
        if (also) also(row);
    }
    return writeLines(path, width, height, lines.get(), lineBytes * height);
}

bool writePngInPlace(const std::string& path, int width, int height, unsigned char* rgba, const RowObserver& also) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t rowBytes = std::size_t(width) * 4, lineBytes = rowBytes + 1;
    if (also)
        for (int y = 0; y < height; ++y) also(rgba + rowBytes * y);
    // Apart, the last row first, each onto rows already moved; its filter byte then lands
    // where its own row was.
    for (int y = height - 1; y >= 0; --y) {
        std::memmove(rgba + lineBytes * y + 1, rgba + rowBytes * y, rowBytes);
        rgba[lineBytes * y] = 0;  // no filter
    }
    const bool written = writeLines(path, width, height, rgba, lineBytes * height);
    // Together again, the first row first.
    for (int y = 0; y < height; ++y) std::memmove(rgba + rowBytes * y, rgba + lineBytes * y + 1, rowBytes);
    return written;
}

#else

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

bool writePngInPlace(const std::string& path, int width, int height, unsigned char* rgba, const RowObserver& also) {
    return writePng(path, width, height, rgba, width * 4, also);
}

#endif

}  // namespace engine::render
