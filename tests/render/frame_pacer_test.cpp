/*
 * Feeds a frame pacer stretches of elapsed time and checks how many frames each makes due. Time is
 * passed in as plain durations, so no test sleeps or reads a clock.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "shared/frame_pacer.h"

namespace render_test {
namespace {

using host::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, WholeFramesOfWallTimeWithABoundedCatchUp) {
    struct Case {
        const char* name;
        std::vector<FramePacer::Duration> elapsed;
        std::vector<int> frames;
    };
    const FramePacer::Duration frame = std::chrono::nanoseconds(16'666'667);
    // Parts of frames, in the second row: a half gives 0, another three quarters make 1.25 and
    // give 1, and the quarter left over plus a half is 0.75, so 0. Two seconds would be about 120
    // frames, but 3 come out and the rest must not leak into later calls.
    const std::vector<Case> cases = {
        {"one frame of time, one frame", {frame, frame}, {1, 1}},
        {"parts of frames add up", {frame / 2, frame / 2 + frame / 4, frame / 2}, {0, 1, 0}},
        {"a short stall is caught up", {frame * 3}, {3}},
        {"a long stall is dropped beyond the catch-up", {milliseconds(2000), frame, frame}, {3, 1, 1}},
        {"time never runs backwards", {-frame, frame}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        std::vector<int> frames;
        for (auto e : c.elapsed) frames.push_back(pacer.advance(e));
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(FramePacer, SixtyFramesASecond) {
    FramePacer pacer;
    int frames = 0;
    for (int ms = 0; ms < 10'000; ++ms) frames += pacer.advance(milliseconds(1));
    // Rounding must not pile up: 600 periods of 16'666'667 ns last 10'000'000'200 ns, which would
    // leave only 599 frames in these ten seconds.
    EXPECT_EQ(frames, 600);
    EXPECT_GT(pacer.untilNextFrame(), FramePacer::Duration(0));
}

// The wait is exact: that much later a frame is due, a nanosecond sooner none is.
TEST(FramePacer, WaitsExactlyUntilTheNextFrame) {
    using std::chrono::nanoseconds;
    const FramePacer::Duration frame = nanoseconds(16'666'667);
    for (FramePacer::Duration already :
         {nanoseconds(0), nanoseconds(1), frame / 4, frame / 2, frame - nanoseconds(2)}) {
        SCOPED_TRACE(already.count());
        FramePacer pacer;
        ASSERT_EQ(pacer.advance(already), 0);
        const FramePacer::Duration wait = pacer.untilNextFrame();
        ASSERT_GT(wait, FramePacer::Duration(0));
        // advance() changes the pacer, so the early try runs on a copy.
        FramePacer early = pacer;
        EXPECT_EQ(early.advance(wait - nanoseconds(1)), 0);
        EXPECT_EQ(pacer.advance(wait), 1);
    }
}

}  // namespace
}  // namespace render_test
