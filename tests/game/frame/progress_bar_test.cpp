/*
 * Checks the progress bar in two parts: the pure step function on its own, then a bar on a running
 * layer that is stepped, filled and marked. Progress moves in fifths, and the full mark appears
 * only when it is asked for at exactly 100.
 */
#include <memory>

#include "game/phases/frame/progress_bar.h"
#include "game_fixture.h"

namespace test {
namespace {

using engine::Vec2;

TEST(ProgressStep, TakesTheNextFifthOnlyFromAMultipleOfTwenty) {
    // Values off the grid, such as 10 or 99.5, come back unchanged, and so does 100, so a step
    // never passes the end.
    struct Case {
        float from, to;
    } cases[] = {{0, 20}, {20, 40}, {40, 60}, {60, 80}, {80, 100}, {100, 100}, {10, 10}, {55, 55}, {99.5f, 99.5f}};
    for (const Case& c : cases) EXPECT_EQ(game::progressStep(c.from), c.to) << c.from;
}

class ProgressBarTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        layer = run(std::make_unique<engine::Layer>());
        bar = game::ProgressBar::add(*layer);
    }
    engine::Layer* layer = nullptr;
    game::ProgressBar bar;
};

TEST_F(ProgressBarTest, IsBuiltEmptyFillingFromTheLeftWithTheFullMarkHidden) {
    EXPECT_EQ(bar.frame()->position(), (Vec2{334, 982}));
    EXPECT_EQ(bar.frame()->zOrder(), 9);
    EXPECT_EQ(bar.fill()->position(), (Vec2{308, 981}));
    EXPECT_EQ(bar.fill()->zOrder(), 10);
    // Midpoint x 0 with a change rate of 1 in x and 0 in y lets the width grow from the left edge
    // at full height.
    EXPECT_EQ(bar.fill()->midpoint(), (Vec2{0, 0}));
    EXPECT_EQ(bar.fill()->barChangeRate(), (Vec2{1, 0}));
    EXPECT_EQ(bar.percentage(), 0.0f);
    EXPECT_EQ(bar.fullMark()->position(), (Vec2{510, 983}));
    EXPECT_EQ(bar.fullMark()->zOrder(), 11);
    EXPECT_FALSE(bar.fullMark()->isVisible());
}

TEST_F(ProgressBarTest, FiveStepsFillTheBarAndOnlyAFullBarShowsTheMark) {
    for (float expected : {20.0f, 40.0f, 60.0f, 80.0f}) {
        bar.step();
        EXPECT_EQ(bar.percentage(), expected);
        bar.markIfFull();
        EXPECT_FALSE(bar.fullMark()->isVisible());
    }
    bar.step();
    EXPECT_TRUE(bar.isFull());
    bar.markIfFull();
    EXPECT_EQ(bar.percentage(), 100.0f);
    EXPECT_TRUE(bar.fullMark()->isVisible());
    // A sixth step changes nothing.
    bar.step();
    EXPECT_EQ(bar.percentage(), 100.0f);
}

// 99.9 is no multiple of 20, so step() can't complete it, and markIfFull() doesn't round it up.
TEST_F(ProgressBarTest, ABarJustShortOfFullStaysAsItIs) {
    bar.fill()->setPercentage(99.9f);
    bar.markIfFull();
    bar.step();
    EXPECT_EQ(bar.percentage(), 99.9f);
    EXPECT_FALSE(bar.fullMark()->isVisible());
}

}  // namespace
}  // namespace test
