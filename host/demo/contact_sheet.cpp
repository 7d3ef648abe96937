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
            dst[3] = 255;
        }
    }
}

}  // namespace

bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& out, int columns, int tw, int th) {
    if (pictures.empty()) return false;
    const int n = int(pictures.size());
    const int cols = std::min(columns, n);
    const int rows = (n + cols - 1) / cols;
    const int width = cols * tw + (cols + 1) * kGap;
    const int height = rows * th + (rows + 1) * kGap;
    std::vector<unsigned char> sheet(std::size_t(width) * height * 4, kBackdrop);
    for (std::size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 255;

    for (int i = 0; i < n; ++i) {
        int w = 0, h = 0, comp = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(pictures[i].c_str(), &w, &h, &comp, 4),
                                                               stbi_image_free);
        if (!pixels) return false;
        const int x0 = kGap + (i % cols) * (tw + kGap);
        const int y0 = kGap + (i / cols) * (th + kGap);
        paste(sheet, width, x0, y0, tw, th, pixels.get(), w, h);
    }
    return engine::render::writePng(out, width, height, sheet.data(), width * 4);
}

}  // namespace host
