/*
 * Renders small scenes into an OffscreenSurface, or hands raw rows to the PNG writers, and checks
 * the result pixel by pixel. Pictures are written to the fixture's own folder, loaded by file name
 * through the director's asset root, drawn by a sprite and read back with surface.pixel() or
 * decoded again with stb_image. The director is a process-wide singleton, so it is reset before
 * and after each test. The PNG tests compare against a copy of the pixels taken before writing,
 * because the writer works inside the caller's buffer.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "engine/render/png.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "picture_files.h"
#include "pixel_match.h"

namespace render_test {
namespace {

using engine::Scene;
using engine::Sprite;
using engine::render::OffscreenSurface;

class SurfaceLifecycle : public testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setAssetRoot(files.dir());
    }
    // Runs before the fixture's members are destroyed, so the picture folder still exists while
    // the director is reset.
    void TearDown() override { engine::Director::instance().reset(); }

    // The position (384, 512) is the middle of a 768 x 1024 surface, which is why the tests sample
    // that pixel.
    static std::unique_ptr<Scene> sceneWith(const std::string& file) {
        auto scene = std::make_unique<Scene>();
        auto sprite = Sprite::create(file);
        sprite->setPosition(384, 512);
        scene->addChild(std::move(sprite));
        return scene;
    }

    PictureFiles files;
};

TEST_F(SurfaceLifecycle, UploadsFollowTheEnginesTextures) {
    OffscreenSurface surface(768, 1024);
    files.solid("a.png", 64, 64, kRed);
    // The scene is a temporary that dies at the end of this statement, so its sprite is gone by
    // the time the texture cache is purged.
    surface.render(*sceneWith("a.png"));
    ASSERT_TRUE(sameColor(surface.pixel(384, 512), kRed));

    // The same file name, new contents: once the engine has let go of the old picture the
    // new one shows, whatever address the new Texture lands on.
    engine::Director::instance().purgeTextureCache();
    files.solid("a.png", 64, 64, kBlue);
    surface.render(*sceneWith("a.png"));
    EXPECT_TRUE(sameColor(surface.pixel(384, 512), kBlue));

    // Twenty different files, each purged after its render: a surface that kept an upload for each
    // of them would end with at least twenty.
    for (int i = 0; i < 20; ++i) {
        const std::string file = "p" + std::to_string(i) + ".png";
        files.solid(file, 8, 8, kWhite);
        surface.render(*sceneWith(file));
        engine::Director::instance().purgeTextureCache();
    }
    // No render follows the last purge, so the bound leaves room for uploads the surface has not
    // yet had occasion to drop.
    EXPECT_LE(surface.textureCount(), 2u);
}

TEST_F(SurfaceLifecycle, APictureOfManyRowsArrivesWhole) {
    // 500 rows of 2000 bytes: uploaded in bands, the last one shorter than the others.
    files.quadrants("tall.png", 500, kRed, kGreen, kBlue, kWhite);
    // Centred on (384, 512), the 500 pixel square starts at 384 - 250 = 134 and 512 - 250 = 262.
    OffscreenSurface surface(768, 1024);
    surface.render(*sceneWith("tall.png"));
    // The picture covers x 134..633 and y 262..761 of the surface, top row first.
    for (auto [x, y, color] : {std::tuple{134, 262, kRed},
                               {633, 262, kGreen},
                               {134, 511, kRed},
                               {134, 512, kBlue},
                               {134, 761, kBlue},
                               {633, 761, kWhite}}) {
        // Rows 511 and 512 are the two sides of the colour change, 262 + 250 = 512, so a band
        // placed even one row off there shows up.
        EXPECT_TRUE(sameColor(surface.pixel(x, y), color)) << x << "," << y;
    }
}

TEST_F(SurfaceLifecycle, PngHoldsWhatTheSurfaceShows) {
    files.quadrants("q.png", 64, kRed, kGreen, kBlue, kWhite);
    OffscreenSurface surface(300, 200);
    surface.render(*sceneWith("q.png"));
    const std::string path = files.dir() + "/shot.png";
    ASSERT_TRUE(surface.writePng(path));

    int w = 0, h = 0, comp = 0;
    // Asking for 4 channels makes the data four bytes per pixel whatever the file stores; comp
    // receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &comp, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    // Two opposite corners and four points around the centre (150, 100), one in each quarter.
    for (auto [x, y] : {std::pair{0, 0}, {140, 95}, {160, 95}, {140, 105}, {160, 105}, {299, 199}}) {
        const unsigned char* p = data + (y * w + x) * 4;
        EXPECT_TRUE(sameColor({p[0], p[1], p[2], p[3]}, surface.pixel(x, y))) << x << "," << y;
    }
    stbi_image_free(data);
}

TEST_F(SurfaceLifecycle, APngWrittenInPlaceLeavesItsRowsAsTheyWere) {
    constexpr int kW = 37, kH = 23;
    // One spare byte per row follows the pixels, as many as the filter bytes a PNG of that height
    // holds: 37 * 23 * 4 + 23 = 3427.
    std::vector<unsigned char> rows(std::size_t(kW) * kH * 4 + kH);
    unsigned seed = 7;
    // A fixed seed gives the same noise on each run. The top byte is used because the low bits of
    // such a generator repeat after short periods.
    for (unsigned char& b : rows) b = static_cast<unsigned char>((seed = seed * 1664525u + 1013904223u) >> 24);
    const std::vector<unsigned char> before = rows;
    const std::string path = files.dir() + "/in-place.png";
    int seen = 0;
    // The observer compares each row with the copy at position seen, so a row that comes out of
    // order or already altered fails.
    ASSERT_TRUE(engine::render::writePngInPlace(path, kW, kH, rows.data(), [&](const unsigned char* row) {
        EXPECT_TRUE(std::equal(row, row + kW * 4, before.data() + std::size_t(seen++) * kW * 4));
    }));
    // Without this count the test would pass if the observer were not called at all.
    EXPECT_EQ(seen, kH);
    // Compares the pixels alone; the spare bytes at the end may change.
    EXPECT_TRUE(std::equal(rows.begin(), rows.begin() + kW * kH * 4, before.begin()));

    int w = 0, h = 0, comp = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &comp, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w * h, kW * kH);
    EXPECT_TRUE(std::equal(data, data + kW * kH * 4, before.begin()));
    stbi_image_free(data);
}

// Long runs of one colour, lines that repeat the one above, runs cut short by a stray pixel,
// and a picture whose lines lie further apart than a deflate stream reaches back.
TEST_F(SurfaceLifecycle, APngOfFlatColoursDecodesToItsPixels) {
    // At 8200 pixels a line takes 32800 bytes, just beyond deflate's 32768 byte window, so the
    // line above is out of reach there.
    for (auto [kW, kH] : {std::pair{1, 1}, {3, 5}, {301, 40}, {8200, 3}}) {
        SCOPED_TRACE(kW);
        std::vector<unsigned char> rows(std::size_t(kW) * kH * 4 + kH);
        unsigned seed = 11;
        const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                unsigned char* p = rows.data() + (std::size_t(y) * kW + x) * 4;
                // next() yields 0..255, so about one pixel in 32 is a stray with random bytes.
                const bool stray = next() < 8;
                // Blocks of 97 x 7 pixels alternate: (100, 0) gives 1 + 0, a flat 200, while (100,
                // 7) gives 1 + 1, the colour 0, 40, 80, 120.
                const bool band = (x / 97 + y / 7) % 2 == 0;
                for (int c = 0; c < 4; ++c)
                    p[c] = stray ? static_cast<unsigned char>(next()) : band ? static_cast<unsigned char>(40 * c) : 200;
            }
        const std::vector<unsigned char> before = rows;
        const std::string path = files.dir() + "/flat.png";
        ASSERT_TRUE(engine::render::writePngInPlace(path, kW, kH, rows.data()));

        int w = 0, h = 0, comp = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &comp, 4);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        EXPECT_TRUE(std::equal(data, data + std::size_t(kW) * kH * 4, before.begin()));
        stbi_image_free(data);
    }
}

TEST_F(SurfaceLifecycle, APngMissingRowsOrGivenTooManyLeavesNoFile) {
    const std::string path = files.dir() + "/partial.png";
    const unsigned char row[4 * 4] = {};
    // The picture is declared with 3 rows, so 0 and 2 are too few and 4 is one too many.
    for (int given : {0, 2, 4}) {
        SCOPED_TRACE(given);
        engine::render::PngWriter png(path, 4, 3);
        for (int y = 0; y < given; ++y) png.addRow(row);
        EXPECT_FALSE(png.finish());
        // The writer is still alive here, so the file must be absent after finish() itself and not
        // just after the destructor.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    {
        // The inner block destroys this writer without a call to finish(), which must leave no
        // file either.
        engine::render::PngWriter abandoned(path, 4, 3);
        abandoned.addRow(row);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SurfaceLifecycle, ScreenshotWithoutSceneIsBlack) {
    const std::string path = files.dir() + "/empty.png";
    // A null scene is valid input: the call succeeds and writes a picture of the requested size.
    ASSERT_TRUE(engine::render::writeScreenshot(nullptr, 32, 16, path));
    int w = 0, h = 0, comp = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &comp, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w * h, 32 * 16);
    EXPECT_TRUE(sameColor({data[0], data[1], data[2], data[3]}, kBlack));
    stbi_image_free(data);
}

}  // namespace
}  // namespace render_test
