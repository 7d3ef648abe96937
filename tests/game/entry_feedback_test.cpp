/*
 * Runs KivEntryAction on a bare node and checks its scale against the frame clock. The fixture
 * resets the shared director and starts a new scene with one node; each test then starts an effect
 * and advances the director itself. At 60 frames a second a duration of 0.3 s is 18 frames, the
 * step in which the tests count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/scene.h"
#include "game/toolkit/entry_feedback.h"

namespace {

// A running scene with one node, driven frame by frame.
class EntryFeedback : public testing::Test {
protected:
    void SetUp() override {
        engine::Director& d = engine::Director::instance();
        d.reset();
        d.runWithScene(std::make_unique<engine::Scene>());
        node = d.runningScene()->addChild(std::make_unique<engine::Node>());
    }
    void TearDown() override { engine::Director::instance().reset(); }

    // Frames until the node has no running action, up to a limit.
    int framesUntilStill(int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            // Tested before a frame is run, so a node that is still from the start gives 0. An
            // action that does not end gives the limit, so the comparison fails instead of the
            // test hanging.
            if (node->numberOfRunningActions() == 0) return n;
            engine::Director::instance().frame();
        }
        return limit;
    }

    engine::Node* node = nullptr;
};

TEST_F(EntryFeedback, LastThreeOrFiveStepsOfTheDuration) {
    const struct {
        int effect;
        double duration;
        double delay;
        int frames;
    } cases[] = {
        {game::EntryPulse, 0.3, 0.0, 54},   // 0.9 s
        {game::EntryPulse, 0.3, 0.5, 84},   // the delay comes first
        {game::EntryWobble, 0.3, 0.0, 90},  // 1.5 s
        {game::EntryWobble, 0.3, 0.5, 90},  // the wobble has no delay
    };
    for (const auto& c : cases) {
        // gtest has already called this once; the repeat gives each case a new node at its initial
        // scale, with no action left over from the case before.
        SetUp();
        game::KivActionEffects::KivEntryAction(node, c.duration, c.delay, c.effect);
        EXPECT_EQ(framesUntilStill(), c.frames) << "effect " << c.effect << " delay " << c.delay;
        EXPECT_FLOAT_EQ(node->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(node->scaleY(), 1.0f);
    }
}

TEST_F(EntryFeedback, PulseDipsThenSwells) {
    game::KivActionEffects::KivEntryAction(node, 0.3, 0.0, game::EntryPulse);
    for (int i = 0; i < 18; ++i) engine::Director::instance().frame();
    EXPECT_NEAR(node->scaleX(), 0.9f, 1e-4);
    for (int i = 0; i < 18; ++i) engine::Director::instance().frame();
    EXPECT_NEAR(node->scaleY(), 1.2f, 1e-4);
}

TEST_F(EntryFeedback, WobbleStretchesOneAxisAtATime) {
    game::KivActionEffects::KivEntryAction(node, 0.3, 0.0, game::EntryWobble);
    for (int i = 0; i < 18; ++i) engine::Director::instance().frame();
    EXPECT_NEAR(node->scaleX(), 1.2f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 1.0f, 1e-4);
    for (int i = 0; i < 18; ++i) engine::Director::instance().frame();
    EXPECT_NEAR(node->scaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 1.2f, 1e-4);
}

TEST_F(EntryFeedback, OtherEffectNumbersDoNothing) {
    for (int effect : {0, 7, 9, 11}) {
        game::KivActionEffects::KivEntryAction(node, 0.3, 0.0, effect);
        // No frame has run since the call, so an action that had been started would still be
        // counted.
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << effect;
    }
}

}  // namespace
