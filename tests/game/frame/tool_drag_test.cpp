/*
 * Drives a scene with a single draggable tool through pick-up, drag, arrival and release, and
 * checks its sprites, codes, sounds and hint hand. Tests enter the scene first, then alternate
 * touches with counted frames, since prompts and re-arming run on the frame clock. The second half
 * covers the latch that keeps a voice prompt from repeating until it is re-armed.
 */
#include <memory>

#include "game_fixture.h"
#include "one_tool_scene.h"

namespace test {
namespace {

using engine::Vec2;

class ToolDragTest : public GameFixture {
protected:
    // The pictures must be on disk before build() makes the sprites that use them. The returned
    // pointer is not owning: the running scene holds the layer, so it is good only while that
    // scene lives.
    OneToolScene* enter(game::Rearm rearm = game::Rearm::once(0.7), bool releaseCancels = false) {
        TestPictures::instance().add("tool_icon.png", 40, 40);
        TestPictures::instance().add("tool_in_use.png", 40, 40);
        TestPictures::instance().add("Quillmoor Hand.png", 30, 30);
        auto layer = std::make_unique<OneToolScene>(rearm, releaseCancels);
        layer->build();
        return scene = run(std::move(layer));
    }
    int prompts() const { return audio.effectsPlayed("check babys heart beat.mp3"); }
    // A pick-up on the icon, lifted again at once.
    void pickAndDrop() {
        touchBegan(OneToolScene::kHome);
        touchEnded(OneToolScene::kHome);
    }

    OneToolScene* scene = nullptr;
};

TEST_F(ToolDragTest, APickUpShowsTheInUseSpriteUnderTheFingerAndStartsTheHint) {
    enter();
    touchBegan({140, 150});
    const game::ToolPair& t = scene->tool;
    EXPECT_FALSE(t.icon->isVisible());
    EXPECT_TRUE(t.inUse->isVisible());
    // The sprite sits 300 points to the right of the finger: a touch at x = 140 puts it at x =
    // 440, at the same height.
    EXPECT_EQ(t.inUse->position(), (Vec2{440, 150}));
    EXPECT_EQ(t.inUse->zOrder(), OneToolScene::kDragZ);
    EXPECT_TRUE(t.hasCode(game::tool_code::checkup::held));
    EXPECT_TRUE(t.inUseHasCode(game::tool_code::checkup::held));
    EXPECT_EQ(audio.effectsPlayed("2 select.mp3"), 1);
    // 12 frames are 0.2 s, by which time the hint hand has to show.
    frames(12);
    EXPECT_TRUE(scene->hand.sprite()->isVisible());
}

TEST_F(ToolDragTest, AToolWithoutTheAvailableCodeCannotBePickedUp) {
    enter();
    // Replaces the code the tool was built with, so the touch on its icon must leave no trace, not
    // even the select sound.
    scene->tool.setCode(game::tool_code::checkup::done);
    touchBegan(OneToolScene::kHome);
    EXPECT_TRUE(scene->tool.icon->isVisible());
    EXPECT_FALSE(scene->tool.inUse->isVisible());
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(ToolDragTest, AReleaseShortOfTheTargetSendsTheToolHomeAtOnceWithoutASound) {
    enter();
    touchBegan(OneToolScene::kHome);
    touchMoved({60, 515});  // the in-use sprite ends 5 points left of the target
    ASSERT_FALSE(scene->arrived);
    // Half a second lets the sounds of the pick-up play out, so that clearing the list leaves just
    // what the release causes.
    frames(30);
    audio.calls.clear();

    touchEnded({60, 515});
    const game::ToolPair& t = scene->tool;
    EXPECT_TRUE(t.icon->isVisible());
    EXPECT_EQ(t.icon->position(), OneToolScene::kHome);
    EXPECT_FALSE(t.inUse->isVisible());
    EXPECT_EQ(t.inUse->zOrder(), 8);
    EXPECT_EQ(t.inUse->numberOfRunningActions(), 0u);
    EXPECT_FALSE(scene->hand.sprite()->isVisible());
    // One more second shows that no delayed sound was left pending by the release.
    frames(60);
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(ToolDragTest, ArrivingLocksTheToolAtItsWorkingPositionAndTheReleaseStartsTheTreatment) {
    enter();
    touchBegan(OneToolScene::kHome);
    touchMoved({85, 515});  // the sprite's right half now covers the target point
    EXPECT_TRUE(scene->arrived);
    EXPECT_EQ(scene->tool.inUse->position(), OneToolScene::kWorking);
    EXPECT_FALSE(scene->hand.sprite()->isVisible());
    touchMoved({300, 300});
    EXPECT_EQ(scene->tool.inUse->position(), OneToolScene::kWorking);  // locked

    touchEnded({300, 300});
    // The treatment does not start inside the touch call itself: its sound is absent right after
    // the release and there one frame later.
    EXPECT_EQ(audio.effectsPlayed("ow heart beats.mp3"), 0);
    frames(1);
    EXPECT_EQ(audio.effectsPlayed("ow heart beats.mp3"), 1);
}

struct LatchCase {
    const char* name;
    game::Rearm rearm;
    // Counted from the first pick-up and must be at least 6, because the test has already run 6
    // frames by then.
    long secondPickUp;  // frames after the first
    int promptsAfterSecond;
};

// Lets GoogleTest name the case in a failure message instead of printing its raw bytes.
void PrintTo(const LatchCase& c, std::ostream* os) { *os << c.name; }

class PromptLatchTest : public ToolDragTest, public ::testing::WithParamInterface<LatchCase> {};

// A period of 0.7 s is 42 frames, so a second pick-up at frame 30 stays silent and one at 45
// prompts again. For 1.0 s, 60 frames, the two sides are 50 and 65.
TEST_P(PromptLatchTest, TheVoicePromptPlaysOncePerRearmPeriod) {
    const LatchCase& c = GetParam();
    enter(c.rearm);
    pickAndDrop();
    // The latch goes to 2 at the pick-up itself, before the prompt is heard.
    EXPECT_EQ(scene->prompt.value(), 2);
    frames(5);
    EXPECT_EQ(prompts(), 0);
    frames(1);  // 0.1 s after the pick-up
    EXPECT_EQ(prompts(), 1);
    frames(c.secondPickUp - 6);
    pickAndDrop();
    // Leaves well over the prompt's 0.1 s delay, so a second prompt would have been counted.
    frames(30);
    EXPECT_EQ(prompts(), c.promptsAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(
    Rearming, PromptLatchTest,
    ::testing::Values(LatchCase{"once_after_0_7_s_second_pick_within", game::Rearm::once(0.7), 30, 1},
                      LatchCase{"once_after_0_7_s_second_pick_after", game::Rearm::once(0.7), 45, 2},
                      LatchCase{"every_1_s_second_pick_within", game::Rearm::every(1.0), 50, 1},
                      LatchCase{"every_1_s_second_pick_after", game::Rearm::every(1.0), 65, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The check-up cancels every callback at a touch end: a re-arm still pending is lost and the
// latch stays at 2 for the rest of the scene.
TEST_F(ToolDragTest, CancellingTheScenesCallbacksBeforeTheRearmLeavesThePromptSpent) {
    enter(game::Rearm::every(1.0), true);
    touchBegan(OneToolScene::kHome);
    // 10 frames are past the prompt at frame 6 but short of the re-arm at 60, so the release
    // cancels the re-arm and not the prompt.
    frames(10);
    touchEnded(OneToolScene::kHome);
    EXPECT_EQ(prompts(), 1);
    // Two seconds is twice the re-arm period; a re-arm that had survived would have run by now.
    frames(120);
    pickAndDrop();
    frames(60);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(scene->prompt.value(), 2);
}

}  // namespace
}  // namespace test
