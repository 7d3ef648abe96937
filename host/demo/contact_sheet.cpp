/*
 * Lays pictures out in a grid of equal cells and streams the result to a PNG. A strip one row of
 * cells high is reset to the backdrop, filled by paste, written line by line and then reused for
 * the next row. The gaps and strips written must add up to the height announced to the writer.
 */
#include "demo/contact_sheet.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <memory>

#include "engine/render/png.h"

namespace host {

namespace {

constexpr int kGap = 8;
constexpr unsigned char kBackdrop = 40;

// Box-filtered shrink of one RGBA picture into its cell of the sheet.
void paste(std::vector<unsigned char>& sheet, int sheetWidth, int x0, int y0, int tw, int th, const unsigned char* src,
           int sw, int sh) {
    for (int ty = 0; ty < th; ++ty) {
        // Source rows averaged into row ty: with sh 1024 and th 256, row 1 takes rows 4 to 7. When
        // the source is smaller than the cell, the max still leaves one row, so n below is never
        // 0.
        const int sy0 = ty * sh / th, sy1 = std::max(sy0 + 1, (ty + 1) * sh / th);
        for (int tx = 0; tx < tw; ++tx) {
            const int sx0 = tx * sw / tw, sx1 = std::max(sx0 + 1, (tx + 1) * sw / tw);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int y = sy0; y < sy1; ++y)
                for (int x = sx0; x < sx1; ++x)
                    for (int c = 0; c < 4; ++c) sum[c] += src[(std::size_t(y) * sw + x) * 4 + c];
            const unsigned n = unsigned((sy1 - sy0) * (sx1 - sx0));
            unsigned char* dst = &sheet[(std::size_t(y0 + ty) * sheetWidth + x0 + tx) * 4];
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<unsigned char>(sum[c] / n);
            // The sheet is opaque whatever alpha the picture had.
            dst[3] = 255;
        }
    }
}

}  // namespace

bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& out, int columns, int tw, int th) {
    if (pictures.empty()) return false;
    const int n = int(pictures.size());
    // Fewer pictures than columns narrow the sheet, and the row count rounds up. With 5 columns of
    // 192 by 256 cells, 12 pictures make 3 rows and a sheet of 1008 by 800.
    const int cols = std::min(columns, n);
    const int rows = (n + cols - 1) / cols;
    const int width = cols * tw + (cols + 1) * kGap;
    const int height = rows * th + (rows + 1) * kGap;

    // One row of thumbnails at a time, written as it is done: the whole sheet is never held.
    engine::render::PngWriter png(out, width, height);
    std::vector<unsigned char> backdrop(std::size_t(width) * 4, kBackdrop);
    for (std::size_t i = 3; i < backdrop.size(); i += 4) backdrop[i] = 255;
    const auto gap = [&] {
        for (int y = 0; y < kGap; ++y) png.addRow(backdrop.data());
    };
    std::vector<unsigned char> strip(backdrop.size() * std::size_t(th));
    gap();
    for (int row = 0; row < rows; ++row) {
        // Without this reset, the empty cells of a short last row would repeat pictures from the
        // row above.
        for (int y = 0; y < th; ++y) std::copy(backdrop.begin(), backdrop.end(), strip.begin() + backdrop.size() * y);
        for (int i = row * cols; i < std::min(n, (row + 1) * cols); ++i) {
            int w = 0, h = 0, comp = 0;
            // The 4 makes stb deliver RGBA whatever the file holds, as paste expects. The pointer
            // frees the pixels on every turn and on the early return.
            std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(pictures[i].c_str(), &w, &h, &comp, 4),
                                                                   stbi_image_free);
            if (!pixels) return false;
            // The strip holds no vertical gap, so cells start at its row 0; with 192-wide cells
            // column 1 starts at x = 208.
            paste(strip, width, kGap + (i % cols) * (tw + kGap), 0, tw, th, pixels.get(), w, h);
        }
        for (int y = 0; y < th; ++y) png.addRow(strip.data() + backdrop.size() * y);
        gap();
    }
    return png.finish();
}

}  // namespace host
