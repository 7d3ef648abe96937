/*
 * Checks when a replaced scene really goes: at the end of the frame, never inside the call that
 * asked for it. A layer asks for the swap from a touch, a scheduled callback or an action, and a
 * flag in the fixture records its destruction. The last tests check which scene runs and which
 * cached textures survive the swap.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "scene_fixture.h"
#include "test_pictures.h"

namespace {

// A layer that replaces its own scene from its handlers and notes when it dies.
class SelfReplacingLayer : public engine::Layer {
public:
    // The flag must outlive the layer, whose destructor writes to it, so it belongs to the
    // fixture.
    explicit SelfReplacingLayer(bool* destroyed) : destroyed_(destroyed) { setTouchEnabled(true); }
    ~SelfReplacingLayer() override { *destroyed_ = true; }

    void replace() {
        engine::Director::instance().replaceScene(std::make_unique<engine::Scene>());
        // Still alive and still running after asking: the handler may go on.
        stillRunningAfterAsking = isRunning() && !*destroyed_;
    }
    void touchesBegan(const engine::TouchSet&) override { replace(); }

    bool stillRunningAfterAsking = false;

private:
    bool* destroyed_;
};

class SceneReplacementTest : public SceneFixture {
protected:
    SelfReplacingLayer* install() {
        auto s = std::make_unique<engine::Scene>();
        auto* l = s->addChild(std::make_unique<SelfReplacingLayer>(&destroyed));
        director().replaceScene(std::move(s));
        // The swap happens in this frame, so the returned layer belongs to the running scene.
        frames(1);
        return l;
    }
    bool destroyed = false;
};

TEST_F(SceneReplacementTest, FromATouchHandler) {
    SelfReplacingLayer* l = install();
    director().touchDispatcher().touchBegan(director().runningScene(), 1, {10, 10});
    // Reading l is still allowed here. After the next frame it points to a destroyed layer.
    EXPECT_TRUE(l->stillRunningAfterAsking);
    EXPECT_FALSE(destroyed);
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(SceneReplacementTest, FromAScheduledCallback) {
    SelfReplacingLayer* l = install();
    l->scheduleOnce<&SelfReplacingLayer::replace>(0.5);
    // 0.5 s is 30 frames. The callback fires in the 30th, and the swap it asks for is done by the
    // end of that same frame.
    frames(29);
    EXPECT_FALSE(destroyed);
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(SceneReplacementTest, FromTheCallBackAtTheEndOfAnAction) {
    SelfReplacingLayer* l = install();
    l->runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([l] { l->replace(); })));
    frames(29);
    EXPECT_FALSE(destroyed);
    frames(1);
    EXPECT_TRUE(l != nullptr && destroyed);
}

TEST_F(SceneReplacementTest, TheNewSceneRunsFromTheNextFrame) {
    auto next = std::make_unique<engine::Scene>();
    engine::Scene* raw = next.get();
    director().replaceScene(std::move(next));
    EXPECT_NE(director().runningScene(), raw);
    frames(1);
    EXPECT_EQ(director().runningScene(), raw);
    EXPECT_TRUE(raw->isRunning());
}

TEST_F(SceneReplacementTest, PicturesOnlyTheCacheHoldsGoWithTheReplacedScene) {
    director().setAssetRoot(testPictures());
    engine::TextureCache& cache = director().textureCache();
    layer->addChild(engine::Sprite::create("frame_1.png"));
    layer->addChild(engine::Sprite::create("frame_2.png"));
    // A raw pointer, so that the test itself does not keep the texture in use.
    const auto* shared = cache.load("frame_1.png").get();
    cache.load("frame_3.png");  // loaded, then let go of before the swap

    auto next = std::make_unique<engine::Scene>();
    next->addChild(engine::Sprite::create("frame_1.png"));
    next->addChild(engine::Sprite::create("frame_4.png"));
    director().replaceScene(std::move(next));
    // Frames 1 to 4 are all loaded. At the swap frame_2 loses its last sprite and frame_3 has had
    // no user, so both go.
    EXPECT_EQ(cache.size(), 4u) << "nothing goes before the swap";
    frames(1);

    EXPECT_EQ(cache.size(), 2u) << "frame_1 and frame_4, which the new scene draws";
    EXPECT_EQ(cache.load("frame_1.png").get(), shared) << "a picture both scenes draw stays loaded";
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
