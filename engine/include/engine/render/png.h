#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::render {

// The bytes of a pixel, 8 bits each: red, green, blue and alpha, or only the first three
// for a picture with no transparency.
enum class PngPixels { Rgba = 4, Rgb = 3 };

// Writes a PNG file of rows as they come, top row first, so that a picture need not be
// held whole a second time to be saved. A file left unfinished is removed.
class PngWriter {
public:
    PngWriter(const std::string& path, int width, int height, PngPixels pixels = PngPixels::Rgba);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // One row of width * 4 (or 3) bytes.
    void addRow(const unsigned char* row);
    // True when every row arrived and the file was written whole.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Sees a picture's rows as they are written: 8-bit RGBA, top row first.
using RowObserver = std::function<void(const unsigned char* rgba)>;

// Writes 8-bit RGBA rows (top row first, `pitch` bytes apart) as a PNG file; `also`, when
// set, sees each row as well.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch,
              const RowObserver& also = {});

// The same for rows that lie one after another (width * 4 bytes each) in a buffer with room
// for `height` bytes more after them: the rows are moved apart in place for the file's
// per-row bytes and back again before it returns, so that no copy of the picture is made.
bool writePngInPlace(const std::string& path, int width, int height, unsigned char* rgba, const RowObserver& also = {});

}  // namespace engine::render
