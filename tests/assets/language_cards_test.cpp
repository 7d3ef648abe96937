// The language cards are told apart without reading: the flags above their name plates differ
// from one another in colour and pattern, also as a child who does not tell red from green sees
// them.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kLanguages = 11;
// The name plate takes the card's lowest 86 pixels; the flag is what lies above it.
constexpr int kPlateHeight = 86;
constexpr int kBorder = 10;
constexpr int kColumns = 6, kRows = 3;
// Mean difference of the flags' cells, in sRGB levels (0..255), below which two cards read alike.
constexpr double kLeastDifference = 30;

using Matrix = std::array<std::array<double, 3>, 3>;
// Colour vision in linear RGB: normal, deuteranopia and protanopia at full severity (the
// simulation matrices of Machado, Oliveira and Fernandes, 2009).
const Matrix kVisions[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
};
const char* const kVisionNames[] = {"normal vision", "deuteranopia", "protanopia"};

double linear(double level) {
    const double c = level / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double level(double linear_value) {
    const double c = std::clamp(linear_value, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// The flag's mean colour in a grid of cells, as seen with `vision`.
using Look = std::vector<std::array<double, 3>>;

Look look_of(const std::string& picture, const Matrix& vision) {
    const std::string path = std::string(MATERNITY_PACK_DIR) + "/" + picture;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    EXPECT_NE(pixels, nullptr) << "cannot read " << picture;
    Look look(kColumns * kRows, {0, 0, 0});
    if (!pixels) return look;
    std::vector<int> counts(look.size(), 0);
    const int top = h - kPlateHeight;
    for (int y = kBorder; y < top; ++y)
        for (int x = kBorder; x < w - kBorder; ++x) {
            const unsigned char* p = pixels + 4 * (std::size_t(y) * w + x);
            const double rgb[3] = {linear(p[0]), linear(p[1]), linear(p[2])};
            const int cell =
                (y - kBorder) * kRows / (top - kBorder) * kColumns + (x - kBorder) * kColumns / (w - 2 * kBorder);
            for (int k = 0; k < 3; ++k)
                look[cell][k] += level(vision[k][0] * rgb[0] + vision[k][1] * rgb[1] + vision[k][2] * rgb[2]);
            ++counts[cell];
        }
    stbi_image_free(pixels);
    for (std::size_t c = 0; c < look.size(); ++c)
        for (double& v : look[c]) v /= std::max(counts[c], 1);
    return look;
}

double difference(const Look& a, const Look& b) {
    double sum = 0;
    for (std::size_t c = 0; c < a.size(); ++c)
        sum += std::hypot(a[c][0] - b[c][0], a[c][1] - b[c][1], a[c][2] - b[c][2]);
    return sum / a.size();
}

TEST(LanguageCards, EveryFlagDiffersFromEveryOther) {
    for (std::size_t v = 0; v < std::size(kVisions); ++v) {
        std::vector<Look> looks;
        for (int i = 0; i < kLanguages; ++i)
            looks.push_back(look_of("Language_" + std::to_string(i) + ".png", kVisions[v]));
        for (int i = 0; i < kLanguages; ++i)
            for (int j = i + 1; j < kLanguages; ++j)
                EXPECT_GE(difference(looks[i], looks[j]), kLeastDifference)
                    << "Language_" << i << ".png and Language_" << j << ".png look alike with " << kVisionNames[v];
    }
}

}  // namespace
