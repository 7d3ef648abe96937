/*
 * Pins the frame in which actions end when the engine steps at 60 frames a second. Tests start an
 * action on a node, step whole frames, and compare the frame counter or the node's position with
 * durations turned into frames: 0.8 s is 48. Several durations miss the frame grid on purpose, so
 * that steps rounded up to whole frames or errors that add up show as a wrong count. A probe
 * action records the progress its composite hands down.
 */
#include <cmath>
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

// Gives the tests a sprite to drive. The base SetUp has to run first, since it starts the scene
// that scene() returns.
class ActionTiming : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::instance().setAssetRoot(testPictures());
        node = scene().addChild(Sprite::create());
    }

    // The frame in whose update the node's last action ended.
    long long endFrame() {
        // The guard turns an action that never ends into a wrong frame count instead of a hang.
        // With nothing running, no frame is stepped.
        for (int guard = 0; guard < 10000 && node->numberOfRunningActions() > 0; ++guard) frames(1);
        return frameCount();
    }

    Sprite* node = nullptr;
};

struct EndCase {
    std::string name;
    // A factory rather than an action: runAction takes the action over, and a table built from a
    // braced list has to copy its rows.
    std::function<ActionPtr()> make;
    long long endFrame;
};

TEST_F(ActionTiming, ActionsStartedBeforeAFrameEndOnTheirLastFrame) {
    // endFrame is the duration times 60, rounded up: 0.04 + 0.21 + 0.25 s is 30 frames, and 3 x
    // 0.07 s is 12.6, so 13. Actions of no length still need one update.
    const std::vector<EndCase> cases = {
        {"move 1.0 s",
         [] {
             return moveTo(1.0, {60, 0});
         },
         60},
        {"delay of a third", [] { return delayTime(1.0 / 3); }, 20},
        {"instant", [] { return show(); }, 1},
        {"sequence 0.5 + delay 0.3 + call-back",
         [] {
             return sequence(moveBy(0.5, {1, 0}), delayTime(0.3), callFunc([] {}));
         },
         48},
        {"sequence opening with instants",
         [] {
             return sequence(hide(), show(), moveBy(0.5, {1, 0}));
         },
         30},
        {"ten steps of 0.1 s",
         [] {
             ActionList steps;
             for (int i = 0; i < 10; ++i) steps.push_back(moveBy(0.1, {1, 0}));
             return sequence(std::move(steps));
         },
         60},
        {"steps off the frame grid", [] { return sequence(delayTime(0.04), delayTime(0.21), delayTime(0.25)); }, 30},
        {"spawn of 0.5 and 1.0",
         [] {
             return spawn(moveBy(0.5, {1, 0}), fadeOut(1.0));
         },
         60},
        {"repeat 4 x 0.25", [] { return repeat(rotateBy(0.25, 90), 4); }, 60},
        {"repeat 3 x 0.07 ends inside frame 13", [] { return repeat(delayTime(0.07), 3); }, 13},
        {"repeat of instants", [] { return repeat(callFunc([] {}), 3); }, 1},
        {"eased 1.0 s",
         [] {
             return easeBackInOut(moveTo(1.0, {60, 0}));
         },
         60},
        {"animation 4 x 0.1",
         [] {
             return animate({{"frame_1.png", "frame_2.png", "frame_3.png", "frame_4.png"}, 0.1, false});
         },
         24},
        {"empty sequence", [] { return sequence(ActionList{}); }, 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const long long start = frameCount();
        node->runAction(c.make());
        EXPECT_EQ(endFrame() - start, c.endFrame);
    }
}

// The move makes one unit a frame, so update 59 must leave it unfinished at 59. Float rounding is
// allowed on the way, but the end is compared exactly.
TEST_F(ActionTiming, OneSecondMoveReachesItsEndOnTheSixtiethUpdate) {
    node->runAction(moveTo(1.0, {60, 0}));
    frames(1);
    EXPECT_FLOAT_EQ(node->position().x, 1);
    frames(58);
    EXPECT_FLOAT_EQ(node->position().x, 59);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->position().x, 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// 0.5 + 0.3 s is 48 frames, and the fresh engine counts from 0. x is exactly 30 because the move
// is brought to its end before the sequence goes on.
TEST_F(ActionTiming, CallBackAfterADelayRunsInTheFrameTheDelayEnds) {
    long long calledIn = -1;
    float xWhenCalled = -1;
    node->runAction(sequence(moveBy(0.5, {30, 0}), delayTime(0.3), callFunc([&] {
                                 calledIn = frameCount();
                                 xWhenCalled = node->position().x;
                             })));
    frames(100);
    EXPECT_EQ(calledIn, 48);
    EXPECT_EQ(xWhenCalled, 30);
}

// The call-back runs in update 30. Were the new move stepped in that same update, x would already
// be 1; its 60 updates are frames 31 to 90.
TEST_F(ActionTiming, ActionStartedByACallBackStepsFromTheNextFrame) {
    Node* other = scene().addChild(std::make_unique<Node>());
    node->runAction(sequence(delayTime(0.5), callFunc([&] { other->runAction(moveTo(1.0, {60, 0})); })));
    frames(30);
    EXPECT_EQ(other->position().x, 0);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(other->position().x, 1);
    frames(58);
    EXPECT_EQ(other->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(other->position().x, 60);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

struct LoopCase {
    std::string name;
    double first;  // the loop's two timed steps
    double second;
    bool forever;
};

TEST_F(ActionTiming, LoopsStayOnTheFrameGridForAMinute) {
    const std::vector<LoopCase> cases = {
        {"forever, steps on the grid", 0.2, 0.3, true},    {"forever, steps off the grid", 0.04, 0.46, true},
        {"forever, half-frame steps", 0.125, 0.375, true}, {"forever, loop of 4.5 frames", 0.025, 0.05, true},
        {"repeat, steps off the grid", 0.04, 0.46, false}, {"repeat, loop of 4.5 frames", 0.025, 0.05, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 3600 frames are the minute: a 0.5 s loop is 30 frames and fits 120 times, a 0.075 s loop
        // is 4.5 frames and fits 800 times.
        const double framesPerLoop = (c.first + c.second) * 60;
        const long loops = std::lround(3600 / framesPerLoop);
        Node* looper = scene().addChild(std::make_unique<Node>());
        std::vector<long long> ends;
        const long long start = frameCount();
        auto loop = sequence(moveBy(c.first, {1, 0}), moveBy(c.second, {2, 0}),
                             callFunc([&] { ends.push_back(frameCount() - start); }));
        if (c.forever) looper->runAction(repeatForever(std::move(loop)));
        else looper->runAction(repeat(std::move(loop), unsigned(loops)));
        frames(3600);
        ASSERT_EQ(long(ends.size()), loops);
        // At 4.5 frames a loop the expected ends are 5, 9, 14, 18, so time left over in a frame
        // must go to the next loop. The small subtraction keeps a product a hair over 9 from
        // becoming 10.
        for (long i = 0; i < loops; ++i) {
            // Loop i ends in the update that reaches (i + 1) loops of time.
            const long long expected = std::llround(std::ceil((i + 1) * framesPerLoop - 1e-6));
            ASSERT_EQ(ends[std::size_t(i)], expected) << "loop " << i;
        }
        // A pass moves 1 + 2 units, so the exact sum shows that no step was dropped, cut short or
        // run twice.
        EXPECT_EQ(looper->position().x, 3 * loops);
        // A forever loop would otherwise run on into the next case and push to an ends vector that
        // no longer exists.
        looper->stopAllActions();
    }
}

// 800 x 0.075 s is 60 s, frame 3600. If steps could start only on a new frame, each would take 5
// frames and the chain would end at 4000, past the 3700 stepped here.
TEST_F(ActionTiming, LongChainOffTheFrameGridEndsOnTime) {
    ActionList steps;
    for (int i = 0; i < 800; ++i) steps.push_back(delayTime(0.075));  // 4.5 frames each
    long long calledIn = -1;
    steps.push_back(callFunc([&] { calledIn = frameCount(); }));
    node->runAction(sequence(std::move(steps)));
    frames(3700);
    EXPECT_EQ(calledIn, 3600);
}

struct InstantLoopCase {
    std::string name;
    std::function<std::unique_ptr<Action>(std::function<void()>)> make;
    int callsAfterOneFrame;
    int callsAfterTenFrames;
};

// A forever loop of no duration never uses up a frame's time, so it is held to one pass a frame. A
// counted repeat has an end and makes its three passes in the first frame.
TEST_F(ActionTiming, InstantLoopsRunOnceAFrameAndRepeatsAllAtOnce) {
    const std::vector<InstantLoopCase> cases = {
        {"forever", [](auto fn) { return repeatForever(callFunc(fn)); }, 1, 10},
        {"forever, instant sequence", [](auto fn) { return repeatForever(sequence(show(), callFunc(fn))); }, 1, 10},
        {"repeat 3 in one frame", [](auto fn) { return repeat(callFunc(fn), 3); }, 3, 3},
    };
    for (const InstantLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        Node* n = scene().addChild(std::make_unique<Node>());
        n->runAction(c.make([&] { ++calls; }));
        frames(1);
        EXPECT_EQ(calls, c.callsAfterOneFrame);
        frames(9);
        EXPECT_EQ(calls, c.callsAfterTenFrames);
        n->stopAllActions();
    }
}

// Records in which frame it is driven with which progress.
class Probe final : public FiniteTimeAction {
public:
    struct Seen {
        long long frame;
        double t;
    };
    // The list is borrowed and must outlive the probe and its clones.
    Probe(double duration, std::vector<Seen>* seen) : FiniteTimeAction(duration), seen_(seen) {}
    void update(double t) override { seen_->push_back({Director::instance().frameCount(), t}); }
    // Clones write to the same list, so a composite that copies its child is still recorded.
    ActionPtr clone() const override { return std::make_unique<Probe>(duration(), seen_); }

private:
    std::vector<Seen>* seen_;
};

struct ProbeCase {
    std::string name;
    std::function<ActionPtr(std::function<ActionPtr(double)> probe)> make;
    std::vector<long long> ends;  // frames in which the probe gets t = 1
};

// Step ends computed from sums of durations fall a hair off (0.8 - 0.7 is not 0.1, six
// frames of 1/60 fall short of 0.1): a step must still end in the frame that reaches its
// end, and on exactly t = 1.
TEST_F(ActionTiming, CompositesEndEachStepOnTimeAndOnExactlyOne) {
    const std::vector<ProbeCase> cases = {
        {"sequence", [](auto probe) { return sequence(delayTime(0.7), probe(0.1)); }, {48}},
        {"nested sequence",
         [](auto probe) { return sequence(delayTime(0.7), sequence(delayTime(0.05), probe(0.05))); },
         {48}},
        {"repeat", [](auto probe) { return repeat(probe(0.1), 7); }, {6, 12, 18, 24, 30, 36, 42}},
        {"shorter in a spawn", [](auto probe) { return spawn(probe(0.1), delayTime(0.2)); }, {6}},
        {"longest in a spawn", [](auto probe) { return spawn(probe(0.7), delayTime(0.3)); }, {42}},
        {"eased", [](auto probe) { return easeSineInOut(sequence(delayTime(0.7), probe(0.1))); }, {48}},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Probe::Seen> seen;
        const long long start = frameCount();
        node->runAction(c.make([&](double d) { return std::make_unique<Probe>(d, &seen); }));
        endFrame();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().t, 1.0);
        std::vector<long long> ends;
        // Progress of exactly 1 must arrive once for each end: in the row with the shorter probe
        // in a spawn only frame 6 may appear, although the spawn runs on to 12.
        for (const Probe::Seen& s : seen)
            if (s.t == 1.0) ends.push_back(s.frame - start);
        EXPECT_EQ(ends, c.ends);
    }
}

}  // namespace
