// Compares two screenshots of one size channel by channel: the mean difference of each
// channel, and the share of pixels whose channel differs by at most 8 of 255. Exit status
// 0 when every channel's mean is at most 2 and 99 % of pixels are within 8, 1 otherwise,
// 2 when the files cannot be compared.
//
// A third file receives a picture of where they differ: pixels off by more than 8 in red
// over a dim copy of the first.
//
// With --black-from ROW, checks instead that every row from ROW down is black.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "engine/render/png.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> rgba{nullptr, stbi_image_free};
};

bool load(const char* path, Picture& p) {
    int comp = 0;
    p.rgba.reset(stbi_load(path, &p.width, &p.height, &comp, 4));
    if (!p.rgba) std::fprintf(stderr, "screenshot_diff: cannot read %s\n", path);
    return p.rgba != nullptr;
}

int blackFrom(int row, const char* path) {
    Picture p;
    if (!load(path, p)) return 2;
    for (int y = row; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* c = p.rgba.get() + (std::size_t(y) * p.width + x) * 4;
            if (c[0] > 8 || c[1] > 8 || c[2] > 8) {
                std::printf("%s: not black at (%d, %d)\n", path, x, y);
                return 1;
            }
        }
    std::printf("%s: black from row %d\n", path, row);
    return 0;
}

void writeDifferences(const Picture& p, const Picture& q, const char* path) {
    const std::size_t pixels = std::size_t(p.width) * p.height;
    std::vector<unsigned char> out(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(p.rgba.get()[i * 4 + c]) - int(q.rgba.get()[i * 4 + c])));
        const unsigned char grey = static_cast<unsigned char>(p.rgba.get()[i * 4 + 1] / 4);
        out[i * 4 + 0] = worst > 8 ? 255 : grey;
        out[i * 4 + 1] = worst > 8 ? 0 : grey;
        out[i * 4 + 2] = worst > 8 ? 0 : grey;
        out[i * 4 + 3] = 255;
    }
    engine::render::writePng(path, p.width, p.height, out.data(), p.width * 4);
}

int compare(const char* a, const char* b, const char* differences) {
    Picture p, q;
    if (!load(a, p) || !load(b, q)) return 2;
    if (p.width != q.width || p.height != q.height) {
        std::fprintf(stderr, "screenshot_diff: %dx%d against %dx%d\n", p.width, p.height, q.width, q.height);
        return 2;
    }
    const std::size_t pixels = std::size_t(p.width) * p.height;
    double sum[4] = {};
    std::size_t within[4] = {};
    for (std::size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(int(p.rgba.get()[i * 4 + c]) - int(q.rgba.get()[i * 4 + c]));
            sum[c] += d;
            if (d <= 8) ++within[c];
        }
    if (differences) writeDifferences(p, q, differences);
    bool ok = true;
    const char names[] = "RGBA";
    for (int c = 0; c < 4; ++c) {
        const double mean = sum[c] / double(pixels);
        const double share = 100.0 * double(within[c]) / double(pixels);
        std::printf("%c mean %.3f, within 8: %.3f %%\n", names[c], mean, share);
        ok = ok && mean <= 2.0 && share >= 99.0;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--black-from") return blackFrom(std::atoi(argv[2]), argv[3]);
    if (argc == 3 || argc == 4) return compare(argv[1], argv[2], argc == 4 ? argv[3] : nullptr);
    std::fprintf(stderr, "usage: screenshot_diff A.png B.png [DIFFERENCES.png] | --black-from ROW FILE.png\n");
    return 2;
}
