/*
 * Pins down the exact frame in which scheduled callbacks fire. Ticker notes the director's frame
 * count on each call, and the tests compare these lists with times turned into frames at 60 a
 * second, so 0.5 s means 30 frames. They cover member functions and callables under string keys,
 * rescheduling, cancelling and removing nodes from inside a callback, and clocks that stand still.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/actions.h"
#include "scene_fixture.h"

namespace {

// A node that records the frame of every call of its members.
class Ticker : public engine::Node {
public:
    void tick() { ticks.push_back(engine::Director::instance().frameCount()); }
    void other() { others.push_back(engine::Director::instance().frameCount()); }
    void update(float dt) override { frameDts.push_back(dt); }
    // Schedules itself again from inside its own callback and stops after three calls.
    void rescheduleSelf() {
        ticks.push_back(engine::Director::instance().frameCount());
        if (ticks.size() < 3) scheduleOnce<&Ticker::rescheduleSelf>(0.5);
    }
    void cancelAll() {
        ticks.push_back(engine::Director::instance().frameCount());
        unscheduleAllSelectors();
    }

    std::vector<long long> ticks, others;
    std::vector<float> frameDts;
};

class SchedulerTest : public SceneFixture {
protected:
    // Creates the node on first use. The layer owns it, so the pointer is stale once a test
    // removes the node.
    Ticker* ticker() {
        if (!ticker_) ticker_ = layer->addChild(std::make_unique<Ticker>());
        return ticker_;
    }
    Ticker* ticker_ = nullptr;
};

TEST_F(SchedulerTest, OneShotRepeatingAndPerFrameFireOnTheirFrames) {
    Ticker* t = ticker();
    t->scheduleOnce<&Ticker::tick>(2.0);
    // Arguments are interval, number of repeats and delay. The first call comes at 0.25 s, frame
    // 15, and two repeats follow 30 frames apart.
    t->schedule<&Ticker::other>(0.5, 2, 0.25);
    t->scheduleUpdate();
    frames(200);
    EXPECT_EQ(t->ticks, (std::vector<long long>{120}));
    // First after the delay, then two more at the interval.
    EXPECT_EQ(t->others, (std::vector<long long>{15, 45, 75}));
    ASSERT_EQ(t->frameDts.size(), 200u);
    EXPECT_FLOAT_EQ(t->frameDts.front(), 1.0f / 60);
}

TEST_F(SchedulerTest, ReschedulingAPendingMemberKeepsItsFirstDueTime) {
    Ticker* t = ticker();
    t->scheduleOnce<&Ticker::tick>(1.0);
    frames(30);
    // If this call replaced the pending one, the tick would come at frame 30 + 300 = 330. The 400
    // frames that follow are long enough to show it.
    t->scheduleOnce<&Ticker::tick>(5.0);
    EXPECT_TRUE(t->isScheduled<&Ticker::tick>());
    frames(400);
    EXPECT_EQ(t->ticks, (std::vector<long long>{60}));
}

TEST_F(SchedulerTest, ReschedulingARepeatingMemberChangesOnlyItsInterval) {
    Ticker* t = ticker();
    t->schedule<&Ticker::tick>(1.0);
    frames(30);
    t->schedule<&Ticker::tick>(0.5);
    frames(120);
    // Due at 60 as first scheduled, then every 0.5 s.
    EXPECT_EQ(t->ticks, (std::vector<long long>{60, 90, 120, 150}));
}

TEST_F(SchedulerTest, AOneShotMayScheduleItselfAgainFromItsCallback) {
    Ticker* t = ticker();
    t->scheduleOnce<&Ticker::rescheduleSelf>(0.5);
    // Runs well past frame 120, where a fourth call would show.
    frames(200);
    EXPECT_EQ(t->ticks, (std::vector<long long>{30, 60, 90}));
}

TEST_F(SchedulerTest, CancelAllFromACallbackStopsTheRestOfTheFrame) {
    Ticker* t = ticker();
    t->scheduleOnce<&Ticker::cancelAll>(1.0);
    t->scheduleOnce<&Ticker::other>(1.0);
    t->schedule<&Ticker::tick>(0.25);
    frames(120);
    // tick ran at 15, 30, 45; cancelAll at 60 (scheduled before it) stopped `other` and `tick`.
    EXPECT_EQ(t->ticks, (std::vector<long long>{15, 30, 45, 60}));
    EXPECT_TRUE(t->others.empty());
    // cancelAll also drops what was due later, so nothing of the node is left.
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, NothingAdvancesWhileAnimationIsStoppedOrBeforeTheSceneRuns) {
    auto next = std::make_unique<engine::Scene>();
    Ticker* waiting = next->addChild(std::make_unique<Ticker>());
    waiting->scheduleOnce<&Ticker::tick>(0.5);
    frames(10);  // not the running scene: its clock does not move
    director().replaceScene(std::move(next));
    frames(1);  // swapped in at the end of this frame
    director().stopAnimation();
    // The frame counter goes on while animation is stopped, but the schedule does not. The tick
    // needs 30 live frames after the swap: 10 + 1 + 100 + 30 = 141.
    frames(100);
    director().startAnimation();
    frames(30);
    EXPECT_EQ(waiting->ticks, (std::vector<long long>{141}));
}

TEST_F(SchedulerTest, ADelayStartedByAnActionCallBackEndsExactlyThatLongAfterIt) {
    Ticker* t = ticker();
    t->runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([t] {
                                      t->others.push_back(engine::Director::instance().frameCount());
                                      t->scheduleOnce<&Ticker::tick>(1.0);
                                  })));
    frames(200);
    ASSERT_EQ(t->others, (std::vector<long long>{30}));
    // The delay counts from the frame of the callback: 30 + 60 = 90, with no frame gained or lost.
    EXPECT_EQ(t->ticks, (std::vector<long long>{90}));
}

TEST_F(SchedulerTest, CallablesUnderKeysFollowTheMembersRules) {
    Ticker* t = ticker();
    std::vector<long long> pulses;
    std::vector<float> dts;
    const auto now = [] { return engine::Director::instance().frameCount(); };
    t->schedule(
        "pulse", [&] { pulses.push_back(now()); }, 1.0);
    t->scheduleOnce(
        "late", [&](float dt) { dts.push_back(dt); }, 0.5);
    frames(30);
    // Pending: the first callback and due time stay, only the interval changes.
    t->schedule(
        "pulse", [&] { pulses.push_back(-1); }, 0.5);
    EXPECT_TRUE(t->isScheduled("pulse"));
    EXPECT_FALSE(t->isScheduled("late"));
    frames(90);
    EXPECT_EQ(pulses, (std::vector<long long>{60, 90, 120}));
    ASSERT_EQ(dts.size(), 1u);
    // A callback receives the time since it was scheduled, here 0.5 s, and not the length of one
    // frame.
    EXPECT_NEAR(dts[0], 0.5f, 1e-4f);
}

TEST_F(SchedulerTest, KeysAreCancelledOnePerNodeOrAllOfANode) {
    Ticker* a = ticker();
    Ticker* b = layer->addChild(std::make_unique<Ticker>());
    int aPulses = 0, bPulses = 0, aOther = 0;
    a->schedule(
        "pulse", [&] { ++aPulses; }, 0.25);
    b->schedule(
        "pulse", [&] { ++bPulses; }, 0.25);
    a->schedule(
        "other", [&] { ++aOther; }, 0.25);
    a->schedule<&Ticker::tick>(0.25);
    // Cancels the key on this node alone. The other node's callable under the same key keeps
    // firing, as does everything else on this node.
    a->unschedule("pulse");
    frames(15);
    EXPECT_EQ(std::tuple(aPulses, bPulses, aOther, a->ticks.size()), std::tuple(0, 1, 1, 1u));
    a->unscheduleAllSelectors();
    frames(15);
    EXPECT_EQ(std::tuple(aPulses, bPulses, aOther, a->ticks.size()), std::tuple(0, 2, 1, 1u));
    // What remains is the pulse of b.
    EXPECT_EQ(director().scheduler().pendingCount(), 1u);
}

TEST_F(SchedulerTest, ACallbackMayRemoveItsOwnNodeAndOthersScheduledAfterIt) {
    Ticker* a = ticker();
    Ticker* b = layer->addChild(std::make_unique<Ticker>());
    Ticker* c = layer->addChild(std::make_unique<Ticker>());
    int cTicks = 0;
    std::vector<long long> fired;
    a->scheduleOnce(
        "clear",
        [&, a, b] {
            // Node a is removed by its own running callback, and b while its tick is due in the
            // same frame. The results are kept in local variables because both nodes may be gone
            // afterwards.
            fired.push_back(engine::Director::instance().frameCount());
            b->removeFromParent();
            a->removeFromParent();
        },
        0.5);
    b->schedule<&Ticker::tick>(0.5);
    c->schedule(
        "count", [&] { ++cTicks; }, 0.5);
    frames(60);
    EXPECT_EQ(fired, (std::vector<long long>{30}));
    // c is due at frames 30 and 60. Removing its neighbours in frame 30 must not make the
    // scheduler skip it.
    EXPECT_EQ(cTicks, 2);
    EXPECT_EQ(director().scheduler().pendingCount(), 1u);
}

TEST_F(SchedulerTest, RemovedNodesLoseTheirSchedules) {
    Ticker* t = ticker();
    t->schedule<&Ticker::tick>(0.1);
    t->removeFromParent();
    frames(30);
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
}

}  // namespace
