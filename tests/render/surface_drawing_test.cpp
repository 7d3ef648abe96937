// The offscreen surface draws pictures with its own loops; every pixel must be the one SDL's
// software renderer draws for the same scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "engine/render/sdl_scene_renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace render_test {
namespace {

// Both renderers draw at this size, and the backdrop and the cases' positions are chosen for it.
constexpr int kWidth = 768, kHeight = 1024;

// Colours and coverage that vary from texel to texel, fully clear and whole among them.
std::shared_ptr<engine::Texture> picture(const std::string& name, int w, int h, unsigned seed) {
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // A linear congruential generator, wrapping modulo 2^32, makes the same picture from the
        // same seed on each run. The top byte is taken because the low bits of such a generator
        // repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        rgba[i] = static_cast<unsigned char>(seed >> 24);
        // Every third texel's alpha is forced to an end of the range: texel 0 gets 0, texel 3 gets
        // 255, texel 6 gets 0 again. The others keep their generated alpha, so one picture
        // exercises skipping, copying and blending.
        if (i % 4 == 3 && (i / 4) % 3 == 0) rgba[i] = (i / 4) % 2 ? 255 : 0;
    }
    return std::make_shared<engine::Texture>(name, w, h, std::move(rgba));
}

// One sprite to draw over the backdrop. The last three fields have defaults, so most cases leave
// them out; a case that names a frame must also spell out the picture's size, since the fields are
// filled in order.
struct DrawCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    engine::Vec2 at;
    float scaleX, scaleY;
    unsigned char opacity;
    engine::Color3 tint;
    bool flipX, flipY;
    float rotation;         // degrees
    float stretchedBefore;  // the same picture drawn at this scale first, unless 0
    int pictureWidth = 61, pictureHeight = 47;
    engine::Rect frame{};  // a part of the picture, as a frame of a sheet; empty for all of it
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// SDL's software renderer over a surface of its own, drawing everything itself.
std::vector<std::uint32_t> sdlPixels(const engine::Scene& scene) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint32_t> pixels;
    {
        // The inner block ends the scene renderer's life before the SDL renderer it draws with is
        // destroyed.
        engine::render::SdlSceneRenderer drawing(*engine::sdl::SdlLibrary::get(), renderer);
        drawing.render(scene);
        // SDL queues draw commands; without the flush, the surface's memory could be read before
        // they have run.
        SDL_RenderFlush(renderer);
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        // Copied as one run, which needs rows without padding: 768 pixels of 4 bytes make 3072,
        // already a multiple of four. The copy is taken before the surface is freed.
        pixels.assign(first, first + std::size_t(kWidth) * kHeight);
    }
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

std::uint32_t packed(engine::render::Color4B c) {
    // The layout of SDL_PIXELFORMAT_ARGB8888, so that both sides compare as plain integers: an
    // opaque 200, 120, 40 becomes 0xFFC87828.
    return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

class SurfaceDrawingTest : public testing::TestWithParam<DrawCase> {
protected:
    // The director is shared by the whole process, so each case starts from a fresh one and leaves
    // none of its state behind.
    void SetUp() override { engine::Director::instance().reset(); }
    void TearDown() override { engine::Director::instance().reset(); }
};

TEST_P(SurfaceDrawingTest, DrawsWhatSdlDraws) {
    const DrawCase& c = GetParam();
    auto scene = std::make_unique<engine::Scene>();
    // A translucent backdrop, so that blending meets colours other than black.
    auto backdrop = engine::Sprite::create();
    backdrop->setTexture(picture("backdrop", 96, 128, 3));
    backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    // 96 by 128 texels at scale 8 are exactly 768 by 1024, the whole surface.
    backdrop->setScale(8);
    scene->addChild(std::move(backdrop));
    const auto texture = picture("sprite", c.pictureWidth, c.pictureHeight, 11);
    if (c.stretchedBefore != 0) {
        auto first = engine::Sprite::create();
        // The same texture object, not an equal copy: anything a renderer keeps with a texture
        // after stretching it must not alter how the second sprite is drawn.
        first->setTexture(texture);
        first->setPosition(600, 200);
        first->setScale(c.stretchedBefore);
        scene->addChild(std::move(first));
    }
    auto sprite = engine::Sprite::create();
    sprite->setTexture(texture);
    if (!c.frame.empty()) sprite->setTextureRect(c.frame);
    sprite->setPosition(c.at);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setRotation(c.rotation);
    scene->addChild(std::move(sprite));

    engine::render::OffscreenSurface surface(kWidth, kHeight);
    ASSERT_TRUE(surface.ok());
    surface.render(*scene);
    // One scene object goes through both renderers, so a difference can only come from the
    // drawing.
    const std::vector<std::uint32_t> expected = sdlPixels(*scene);
    int differing = 0;
    // The count rises only on a mismatch, and its old value being 0 lets just the first one be
    // reported in detail; a wholly wrong picture would otherwise print up to 786,432 failures.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (packed(surface.pixel(x, y)) != expected[std::size_t(y) * kWidth + x] && differing++ == 0)
                ADD_FAILURE() << "first at " << x << ", " << y << ": " << std::hex << packed(surface.pixel(x, y))
                              << " against " << expected[std::size_t(y) * kWidth + x];
    EXPECT_EQ(differing, 0);
}

// The tint's channels all differ, so swapping two of them would show.
const engine::Color3 kWhite{255, 255, 255}, kTint{200, 120, 40};

// The cases cross scale, tint, opacity, flips, turns and clipping, because a fault may need two of
// them together. Position y grows upward: 1010 lies near the top edge. At 19.1 by 23.7 the 61 by
// 47 picture is about 1165 by 1114 pixels, larger than the surface both ways. Odd sizes put the
// picture's centre in the middle of a texel and 64 by 48 puts it between texels, which matters for
// quarter turns. The frame {30, 11, 31, 36} ends exactly at the picture's far corner, as 30 + 31 =
// 61 and 11 + 36 = 47.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceDrawingTest,
    testing::Values(
        DrawCase{"AsItIs", {300, 400}, 1, 1, 255, kWhite, false, false, 0, 0},
        DrawCase{"Translucent", {300, 400}, 1, 1, 140, kWhite, false, false, 0, 0},
        DrawCase{"Tinted", {300, 400}, 1, 1, 255, kTint, false, false, 0, 0},
        DrawCase{"TintedTranslucent", {300, 400}, 1, 1, 90, kTint, false, false, 0, 0},
        DrawCase{"Enlarged", {300, 400}, 2.7f, 3.3f, 255, kWhite, false, false, 0, 0},
        DrawCase{"Reduced", {300, 400}, 0.6f, 0.45f, 200, kTint, false, false, 0, 0},
        DrawCase{"PastTheLeftEdge", {20, 400}, 5.3f, 4.1f, 255, kWhite, false, false, 0, 0},
        DrawCase{"PastTheRightEdge", {740, 400}, 5.3f, 4.1f, 180, kWhite, false, false, 0, 0},
        DrawCase{"PastTheTopEdge", {300, 1010}, 3.7f, 6.2f, 255, kTint, false, false, 0, 0},
        DrawCase{"PastTheBottomEdge", {300, 15}, 3.7f, 6.2f, 255, kWhite, false, false, 0, 0},
        DrawCase{"PastEveryEdge", {384, 512}, 19.1f, 23.7f, 230, kTint, false, false, 0, 0},
        DrawCase{"UnscaledPastTheCorner", {10, 1020}, 1, 1, 255, kWhite, false, false, 0, 0},
        DrawCase{"FlippedAcross", {300, 400}, 2.2f, 1.7f, 255, kWhite, true, false, 0, 0},
        DrawCase{"FlippedUpAndPastTheEdge", {750, 400}, 3.1f, 2.9f, 170, kTint, false, true, 0, 0},
        DrawCase{"HalfTurned", {300, 400}, 1.5f, 1.5f, 255, kWhite, false, false, 180, 0},
        DrawCase{"Turned", {300, 400}, 1.3f, 1.3f, 255, kWhite, false, false, 30, 0},
        DrawCase{"TurnedTinted", {300, 400}, 2.1f, 1.6f, 150, kTint, false, false, 130, 0},
        DrawCase{"QuarterTurned", {300, 400}, 1.5f, 1.5f, 255, kWhite, false, false, 90, 0},
        DrawCase{"QuarterTurnedBack", {300, 400}, 1.5f, 1.5f, 255, kWhite, false, false, -90, 0},
        DrawCase{"QuarterTurnedAsItIs", {300, 400}, 1, 1, 255, kWhite, false, false, 270, 0},
        DrawCase{"QuarterTurnedOffTheGrid", {300.6f, 400.3f}, 2.37f, 1.83f, 255, kWhite, false, false, 90, 0},
        DrawCase{"QuarterTurnedReduced", {301.5f, 399.5f}, 0.55f, 0.7f, 200, kWhite, false, false, -90, 0},
        DrawCase{"QuarterTurnedMirrored", {300, 400}, 1.9f, 1.2f, 255, kWhite, true, false, 90, 0},
        DrawCase{"QuarterTurnedFlippedUp", {300, 400}, 1.4f, 2.6f, 230, kWhite, false, true, -90, 0},
        DrawCase{"QuarterTurnedTinted", {300, 400}, 2.3f, 1.7f, 255, kTint, false, false, 90, 0},
        DrawCase{"QuarterTurnedTintedTranslucent", {300, 400}, 1.6f, 3.1f, 120, kTint, true, true, -90, 0},
        DrawCase{"QuarterTurnedEvenPicture", {300, 400}, 1.7f, 1.3f, 255, kWhite, false, false, 90, 0, 64, 48},
        DrawCase{"QuarterTurnedPastTheLeftEdge", {20, 400}, 4.3f, 3.1f, 255, kWhite, false, false, 90, 0},
        DrawCase{"QuarterTurnedPastTheRightEdge", {750, 400}, 4.3f, 3.1f, 180, kTint, false, false, -90, 0},
        DrawCase{"QuarterTurnedPastTheTopEdge", {300, 1010}, 3.7f, 5.2f, 255, kWhite, true, false, 90, 0},
        DrawCase{"QuarterTurnedPastTheBottomEdge", {300, 12}, 3.7f, 5.2f, 255, kTint, false, false, -90, 0},
        DrawCase{"QuarterTurnedPastEveryEdge", {384, 512}, 23.1f, 17.9f, 230, kWhite, false, false, 90, 0},
        DrawCase{"TurnedMirrored", {300, 400}, 0.7f, 1.9f, 200, kWhite, true, false, 250, 0},
        DrawCase{"TurnedPastTheEdge", {5, 400}, 2.5f, 2.5f, 255, kWhite, false, false, 60, 0},
        DrawCase{"TurnedPastEveryEdge", {384, 512}, 21, 27, 255, kTint, false, false, 10, 0},
        DrawCase{"TurnedFrame", {300, 400}, 2.3f, 1.9f, 255, kWhite, false, false, 35, 0, 61, 47, {7, 5, 23, 31}},
        DrawCase{"TurnedFrameOut", {12, 990}, 3.1f, 2.7f, 170, kTint, true, false, 200, 0, 61, 47, {30, 11, 31, 36}},
        DrawCase{"QuarterFrame", {300, 400}, 2.5f, 1.5f, 255, kWhite, false, false, 90, 0, 64, 48, {16, 8, 32, 24}},
        DrawCase{"QuarterFrameFlipped", {300, 400}, 1.7f, 2.1f, 200, kTint, true, true, -90, 0, 61, 47, {3, 20, 4, 27}},
        DrawCase{"AsItIsOnceStretched", {300, 400}, 1, 1, 255, kWhite, false, false, 0, 1.5f},
        DrawCase{"PastTheEdgeOnceStretched", {10, 400}, 2, 2, 255, kWhite, false, false, 0, 1.5f}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

}  // namespace
}  // namespace render_test
