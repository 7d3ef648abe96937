/*
 * Makes small PNG pictures in a temporary directory for the tests to load. The constructor creates
 * the directory, the picture methods hand a colour function to one shared writer, and the
 * destructor deletes the directory with its contents.
 */
#include "picture_files.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include <stb/stb_image_write.h>

namespace render_test {

namespace fs = std::filesystem;

namespace {

// Asks at for the colour of each pixel, with y = 0 as the top row.
void write(const std::string& path, int w, int h, const std::function<Color4B(int, int)>& at) {
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color4B c = at(x, y);
            unsigned char* p = &rgba[(std::size_t(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
}

}  // namespace

PictureFiles::PictureFiles() {
    // mkdtemp replaces the six X's in place, hence the writable buffer; if it fails, dir_ stays
    // empty and the destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / "maternity-render-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
}

PictureFiles::~PictureFiles() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

void PictureFiles::solid(const std::string& name, int w, int h, Color4B c) {
    write(dir_ + "/" + name, w, h, [&](int, int) { return c; });
}

void PictureFiles::halves(const std::string& name, int w, int h, Color4B left, Color4B right) {
    // With an odd width the right half gets the extra column.
    write(dir_ + "/" + name, w, h, [&](int x, int) { return x < w / 2 ? left : right; });
}

void PictureFiles::quadrants(const std::string& name, int size, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
    const int half = size / 2;
    write(dir_ + "/" + name, size, size, [&](int x, int y) {
        if (y < half) return x < half ? tl : tr;
        return x < half ? bl : br;
    });
}

}  // namespace render_test
