/*
 * Draws sprites through GlesSceneRenderer into an off-screen context and checks its texture
 * bookkeeping, its batching and its recovery from a lost context. The fixture resets the shared
 * Director and points it at a temporary picture directory; the tests write pictures there, add
 * them to the scene, render and read pixels back. Each test builds its renderer itself, after
 * SetUp has made the context.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "egl/offscreen_egl.h"
#include "engine/director.h"
#include "engine/render/gles_scene_renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "picture_files.h"
#include "pixel_match.h"

namespace render_test {
namespace {

using engine::Scene;
using engine::Sprite;
using engine::render::GlesSceneRenderer;
using host::OffscreenEgl;

// Half the 768 x 1024 design on each axis: a sprite at design (200, 300) has its centre at pixel
// (100, 362), since 512 - 300 / 2 = 362.
constexpr int kWidth = 384, kHeight = 512;

class GlesRenderer : public testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setAssetRoot(files.dir());
        context = std::make_unique<OffscreenEgl>(kWidth, kHeight);
        ASSERT_TRUE(context->ok()) << context->error();
    }
    void TearDown() override { engine::Director::instance().reset(); }

    // The scene owns the sprite; the returned pointer is good until clearScene.
    Sprite* add(const std::string& file, float x, float y) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(x, y);
        return scene.addChild(std::move(sprite));
    }

    // Removed nodes live until the end of a frame.
    void clearScene() {
        scene.removeAllChildren();
        engine::Director::instance().frame();
    }

    Color4B pixel(int x, int y) const {
        const auto rgba = context->readPixels();
        // Four bytes a pixel, top row first: pixel (100, 362) starts at byte (362 * 384 + 100) * 4
        // = 556432.
        const unsigned char* p = rgba.data() + (std::size_t(y) * kWidth + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    PictureFiles files;
    Scene scene;
    std::unique_ptr<OffscreenEgl> context;
};

TEST_F(GlesRenderer, AContextLossUploadsEveryLivePictureAgain) {
    files.solid("red.png", 64, 64, kRed);
    files.solid("blue.png", 64, 64, kBlue);
    add("red.png", 200, 300);
    add("blue.png", 500, 700);
    GlesSceneRenderer renderer(kWidth, kHeight);
    renderer.render(scene);
    const std::vector<unsigned char> before = context->readPixels();
    ASSERT_TRUE(sameColor(pixel(100, 362), kRed));

    // The old context goes with its textures, buffers and program; the renderer is told
    // once the new one is current.
    context.reset();
    context = std::make_unique<OffscreenEgl>(kWidth, kHeight);
    ASSERT_TRUE(context->ok()) << context->error();
    renderer.restoreContext();
    // Counted before the next render, so both uploads must come from restoreContext itself.
    EXPECT_EQ(renderer.textureCount(), 2u);
    renderer.render(scene);
    EXPECT_EQ(context->readPixels(), before);
}

TEST_F(GlesRenderer, UploadsFollowTheEnginesTextures) {
    GlesSceneRenderer renderer(kWidth, kHeight);
    files.solid("a.png", 64, 64, kRed);
    add("a.png", 384, 512);
    renderer.render(scene);
    ASSERT_TRUE(sameColor(pixel(192, 256), kRed));

    // Same file, new contents: once the engine lets go of the old picture the new one shows.
    clearScene();
    engine::Director::instance().purgeTextureCache();
    files.solid("a.png", 64, 64, kBlue);
    add("a.png", 384, 512);
    renderer.render(scene);
    EXPECT_TRUE(sameColor(pixel(192, 256), kBlue));

    // Each round drops the former picture from the scene and, after drawing, purges the cache, so
    // textures of pictures no longer in use must go instead of piling up to twenty.
    for (int i = 0; i < 20; ++i) {
        const std::string file = "p" + std::to_string(i) + ".png";
        files.solid(file, 8, 8, kWhite);
        clearScene();
        add(file, 384, 512);
        renderer.render(scene);
        engine::Director::instance().purgeTextureCache();
    }
    EXPECT_LE(renderer.textureCount(), 2u);
}

TEST_F(GlesRenderer, QuadsShareADrawWhileTextureAndBlendingStay) {
    files.solid("a.png", 8, 8, kRed);
    files.solid("b.png", 8, 8, kBlue);
    GlesSceneRenderer renderer(kWidth, kHeight);
    // One texture and one blending throughout, so only the batch size splits the run: 4096 quads,
    // then the remaining 904.
    for (int i = 0; i < 5000; ++i) add("a.png", float(i % 700), float(i / 7));
    renderer.render(scene);
    EXPECT_EQ(renderer.drawCalls(), 2u);  // past one batch's 4096 quads

    clearScene();
    // Sprites of equal z-order draw in insertion order, so the last a.png cannot join the first
    // two across b.png: runs of 2, 1 and 1 quads make three draws.
    for (const char* file : {"a.png", "a.png", "b.png", "a.png"}) add(file, 100, 100)->setRotation(30);
    renderer.render(scene);
    EXPECT_EQ(renderer.drawCalls(), 3u);
}

}  // namespace
}  // namespace render_test
