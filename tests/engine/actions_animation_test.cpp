/*
 * Checks that a frame animation swaps a sprite's pictures on time and leaves the right one behind
 * when it ends, is stopped or loops. Each test puts a node on the scene, runs an action on it,
 * steps the clock by whole frames at 60 to the second and then reads the node's state. The
 * standard animation lasts 24 frames, and its restore flag decides whether the picture from before
 * the run comes back.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine_fixture.h"
#include "test_pictures.h"

using namespace engine;

namespace {

class FrameAnimation : public EngineFixture {
protected:
    // The asset root is set after the base set-up, and before any test body creates a sprite by
    // picture name.
    void SetUp() override {
        EngineFixture::SetUp();
        Director::instance().setAssetRoot(testPictures());
    }
    static Sprite* sprite(const std::string& picture = "original.png") {
        return scene().addChild(Sprite::create(picture));
    }
    // Four frames of 0.1 s (6 frames of the clock each).
    static Animation fourFrames(bool restore) {
        return {{"frame_1.png", "frame_2.png", "frame_3.png", "frame_4.png"}, 0.1, restore};
    }
};

struct ShownCase {
    bool restore;
    int frames;
    std::string picture;
};

TEST_F(FrameAnimation, ShowsEachFrameForItsDelay) {
    // A picture changes in the very update that reaches its time: frame 17 still shows frame_3 and
    // frame 18 shows frame_4. The first picture is there with no frame run at all, and 24 is where
    // keep and restore part ways.
    const std::vector<ShownCase> cases = {
        {false, 0, "frame_1.png"},  {false, 5, "frame_1.png"},  {false, 6, "frame_2.png"},  {false, 12, "frame_3.png"},
        {false, 17, "frame_3.png"}, {false, 18, "frame_4.png"}, {false, 24, "frame_4.png"}, {false, 40, "frame_4.png"},
        {true, 0, "frame_1.png"},   {true, 23, "frame_4.png"},  {true, 24, "original.png"}, {true, 40, "original.png"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE((c.restore ? "restore, " : "keep, ") + std::to_string(c.frames) + " frames");
        Sprite* s = sprite();
        s->runAction(animate(fourFrames(c.restore)));
        frames(c.frames);
        EXPECT_EQ(s->pictureFile(), c.picture);
        EXPECT_EQ(s->numberOfRunningActions(), c.frames < 24 ? 1u : 0u);
    }
}

TEST_F(FrameAnimation, RestorePutsBackThePictureAndItsRect) {
    Sprite* s = sprite();
    // A cut of 2 x 1 differs from the 2 x 2 the frames show, so the test can tell whether the rect
    // is put back along with the picture.
    s->setTextureRect({1, 1, 2, 1});
    s->runAction(animate(fourFrames(true)));
    frames(6);
    EXPECT_EQ(s->contentSize(), (Size{2, 2}));
    frames(18);
    EXPECT_EQ(s->pictureFile(), "original.png");
    EXPECT_EQ(s->textureRect(), Rect(1, 1, 2, 1));
    EXPECT_EQ(s->contentSize(), (Size{2, 1}));
}

struct StopCase {
    std::string name;
    // Puts the animation inside another action, or returns it as it is. The result type is the
    // wider one, so that what repeatForever returns fits as well.
    std::function<std::unique_ptr<Action>(ActionPtr animation)> wrap;
    bool restore;
    std::string picture;  // after stopping at frame 8
};

TEST_F(FrameAnimation, StoppedEarlyRestoresOnlyWhenAskedTo) {
    const std::vector<StopCase> cases = {
        {"alone, keep", [](ActionPtr a) { return a; }, false, "frame_2.png"},
        {"alone, restore", [](ActionPtr a) { return a; }, true, "original.png"},
        {"in a sequence, restore", [](ActionPtr a) { return sequence(delayTime(0.05), std::move(a)); }, true,
         "original.png"},
        {"in a spawn, restore", [](ActionPtr a) { return spawn(std::move(a), delayTime(1)); }, true, "original.png"},
        {"repeated for ever, restore", [](ActionPtr a) { return repeatForever(std::move(a)); }, true, "original.png"},
        {"eased, restore", [](ActionPtr a) { return easeIn(std::move(a), 1); }, true, "original.png"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = sprite();
        s->runAction(c.wrap(animate(fourFrames(c.restore))));
        // Frame 8 is 0.133 s, inside the second picture. In the sequence the delay uses up 3
        // frames, so the animation is only 5 frames in and still shows frame_1.
        frames(8);
        // Without this check a restore case would pass even if the animation had never touched the
        // sprite.
        ASSERT_NE(s->pictureFile(), "original.png");
        s->stopAllActions();
        EXPECT_EQ(s->pictureFile(), c.picture);
        // 30 more frames run past the animation's normal end, so a stopped action that was still
        // being updated would show here.
        frames(30);
        EXPECT_EQ(s->pictureFile(), c.picture);
    }
}

TEST_F(FrameAnimation, MissingFrameLeavesTheSpriteEmptyUntilTheNext) {
    Sprite* s = sprite();
    // Three frames of 0.1 s change at frames 6 and 12 and end at 18. The missing picture keeps its
    // full time slot instead of being skipped.
    s->runAction(animate({{"frame_1.png", "missing.png", "frame_3.png"}, 0.1, true}));
    frames(6);
    EXPECT_EQ(s->pictureFile(), "");
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
    frames(6);
    EXPECT_EQ(s->pictureFile(), "frame_3.png");
    frames(6);
    EXPECT_EQ(s->pictureFile(), "original.png");
}

TEST_F(FrameAnimation, RestoringAnEmptySpriteEmptiesItAgain) {
    Sprite* s = scene().addChild(Sprite::create());
    s->runAction(animate(fourFrames(true)));
    frames(12);
    EXPECT_EQ(s->pictureFile(), "frame_3.png");
    frames(12);
    EXPECT_EQ(s->pictureFile(), "");
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
}

TEST_F(FrameAnimation, OnANodeThatIsNoSpriteOnlyTakesItsTime) {
    Node* n = scene().addChild(std::make_unique<Node>());
    n->runAction(animate(fourFrames(true)));
    // The full 24 frames must pass even with no picture to change, or steps after the animation in
    // a sequence would come early.
    frames(23);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

struct LoopPoint {
    // Counted from the start of the loop, not from the point before; points must be in rising
    // order because the test runs the difference.
    int frame;
    bool visible;
    std::string picture;
};

// A blink loop: frames, a pause, hidden for a while, shown again; 2.0 s a round.
TEST_F(FrameAnimation, BlinkLoopKeepsItsPeriod) {
    Sprite* s = sprite();
    // One round is 0.4 + 0.1 + 1.5 s, or 120 frames, with hiding at frame 30. At frame 120 show()
    // and the first picture of the next round fall in the same update. Frame 3600 is the start of
    // round 31, where a small error per round would have added up.
    s->runAction(repeatForever(sequence(animate(fourFrames(false)), delayTime(0.1), hide(), delayTime(1.5), show())));
    const std::vector<LoopPoint> points = {
        {0, true, "frame_1.png"},   {18, true, "frame_4.png"},   {29, true, "frame_4.png"},
        {30, false, "frame_4.png"}, {119, false, "frame_4.png"}, {120, true, "frame_1.png"},
        {126, true, "frame_2.png"}, {150, false, "frame_4.png"}, {3600, true, "frame_1.png"},
    };
    int now = 0;
    for (const LoopPoint& p : points) {
        frames(p.frame - now);
        now = p.frame;
        SCOPED_TRACE("frame " + std::to_string(p.frame));
        EXPECT_EQ(s->isVisible(), p.visible);
        EXPECT_EQ(s->pictureFile(), p.picture);
    }
}

}  // namespace
