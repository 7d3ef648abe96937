/*
 * Drags the stethoscope once, then steps single frames and notes the first one in which the icon
 * is back and the first in which touches are on. The same run then yields the sparkle's time from
 * the recorded effects. Everything is measured from the treatment's start, not from the release.
 */
#include "checkup_fixture.h"
#include "game/phases/checkup/checkup.h"

namespace {

// Frames after the treatment starts (the frame after the release, its 0.01 s delay), at 60 a second.
constexpr long kIconBack = 240;     // 4.0 s
constexpr long kTouchesBack = 264;  // 4.4 s

class StethoscopeTimeline : public CheckupFixture {};

TEST_F(StethoscopeTimeline, IconBackAtFourSecondsTouchesAndSparkleAtFourPointFour) {
    auto* scene = start<game::level_1>(game::level_1::scene());
    down(135, 155);
    frames(1);
    move(135, 500);
    frames(1);
    up(135, 500);
    // The start lies one frame ahead of the release, so the first pass of the loop gives f = 0 and
    // -1 can mean "not seen yet".
    const long started = director().frameCount() + 1;

    long iconShown = -1, touchesOn = -1;
    while (director().frameCount() <= started + kTouchesBack + 5) {
        frames(1);
        const long f = director().frameCount() - started;
        if (iconShown < 0 && scene->stethoscope.icon->isVisible()) iconShown = f;
        if (touchesOn < 0 && scene->isTouchEnabled()) touchesOn = f;
    }
    EXPECT_EQ(iconShown, kIconBack);
    EXPECT_EQ(touchesOn, kTouchesBack);

    const double startedAt = double(started) / 60.0;
    std::vector<double> sparkles;
    for (const Played& p : effectsPlayed())
        if (p.file == "ribbon tap.mp3") sparkles.push_back(p.t - startedAt);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_NEAR(sparkles[0], kTouchesBack / 60.0, 1e-3);
    EXPECT_NE(scene->sparkle, nullptr);
    EXPECT_EQ(scene->progress.percentage(), 20);
}

}  // namespace
