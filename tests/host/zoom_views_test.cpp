// The zoom views show something under the glass: the baby zoom an unborn baby wherever the glass
// is held, the blood zoom germs that stand out from the red cells. The pictures and their contact
// sheet stay in the build folder (zoom-views/) for a person to look at.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "demo/contact_sheet.h"
#include "game_entry.h"
#include "sim/script.h"
#include "sim/simulator.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenHeight = 1024;
// The glass shows a disc of this radius round the lens, 5 points left of the finger.
constexpr double kLensRadius = 100, kLensLeft = 5;

struct Pixels {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
};

Pixels load(const fs::path& file) {
    Pixels p;
    int channels = 0;
    p.data.reset(stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4));
    return p;
}

// The share of the disc under the glass (finger in design points, y up) whose pixels pass `test`.
template <typename Test>
double shareUnderGlass(const Pixels& p, double fingerX, double fingerY, Test test) {
    const double cx = fingerX - kLensLeft, cy = kScreenHeight - fingerY;
    int inside = 0, passing = 0;
    for (int y = int(cy - kLensRadius); y <= int(cy + kLensRadius); ++y)
        for (int x = int(cx - kLensRadius); x <= int(cx + kLensRadius); ++x) {
            if (x < 0 || y < 0 || x >= p.width || y >= p.height || std::hypot(x - cx, y - cy) > kLensRadius) continue;
            const unsigned char* px = p.data.get() + 4 * (std::size_t(y) * p.width + x);
            ++inside;
            passing += test(px[0], px[1], px[2]) ? 1 : 0;
        }
    return inside ? double(passing) / inside : 0;
}

// The pale grey of a baby on the scan, and the darker grey of the scan round it.
bool babyGrey(int r, int g, int b) {
    return std::min({r, g, b}) > 170 && std::max({r, g, b}) - std::min({r, g, b}) < 30;
}
bool scanGrey(int r, int g, int b) {
    return std::max({r, g, b}) > 25 && std::max({r, g, b}) - std::min({r, g, b}) < 30;
}
// Neither the plasma's peach nor a cell's red or pink: a germ.
bool germColour(int r, int g, int b) { return !(r > g + 20 && r > b + 20) && std::max({r, g, b}) > 60; }

struct Place {
    const char* shot;
    double x, y;
};

// One run makes every picture, so that the folder is written by one test process only.
TEST(ZoomViews, ShowSomethingUnderTheGlass) {
    const fs::path out = fs::path(MATERNITY_BINARY_DIR) / "zoom-views";
    fs::remove_all(out);
    fs::create_directories(out);
    std::ifstream script(MATERNITY_ZOOM_SCRIPT);
    host::ParsedScript parsed = host::parseScript(script);
    ASSERT_FALSE(parsed.error) << "line " << parsed.error->line << ": " << parsed.error->message;
    std::vector<std::string> shots;
    for (host::Command& c : parsed.commands)
        if (c.kind == host::Command::Kind::Shot) shots.push_back(c.name = (out / c.name).string());
    host::SimOptions options;
    options.assets = MATERNITY_PACK_DIR;
    std::ostringstream trace, err;
    host::ContactSheet sheet((out / "contact-sheet.png").string(), int(shots.size()), 4);
    ASSERT_EQ(host::runSimulation(options, parsed.commands, host::shootingInto(host::gameEntry(), sheet), trace, err),
              0)
        << err.str();
    ASSERT_TRUE(sheet.finish());

    const auto shot = [&](const char* name) {
        Pixels p = load(out / name);
        EXPECT_TRUE(p.data) << name << " was not written";
        return p;
    };
    for (const Place& place : {Place{"baby-centre.png", 384, 512}, Place{"baby-top-left.png", 150, 800},
                               Place{"baby-bottom-right.png", 650, 150}}) {
        const Pixels p = shot(place.shot);
        if (!p.data) continue;
        EXPECT_GT(shareUnderGlass(p, place.x, place.y, babyGrey), 0.12) << place.shot << ": no baby under the glass";
        EXPECT_GT(shareUnderGlass(p, place.x, place.y, scanGrey), 0.8) << place.shot << ": the glass is not filled";
    }
    for (const Place& place : {Place{"blood-germ1.png", 257, 700}, Place{"blood-germ2.png", 552, 600}}) {
        const Pixels p = shot(place.shot);
        if (!p.data) continue;
        EXPECT_GT(shareUnderGlass(p, place.x, place.y, germColour), 0.03) << place.shot << ": no germ under the glass";
    }
    const Pixels cells = shot("blood-cells.png");
    if (cells.data) {
        EXPECT_LT(shareUnderGlass(cells, 650, 200, germColour), 0.01) << "germ colours among the cells";
    }
}

}  // namespace
