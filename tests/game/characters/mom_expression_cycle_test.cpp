#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mom_fixture.h"

namespace test {
namespace {

using game::mom_character;
using Transitions = std::vector<std::pair<long long, bool>>;

// A seed whose first draw makes the random choice pick `outcome` (1 happy, 2 double blink,
// 3 head sway, 4 head rock).
std::uint64_t seedFor(int outcome) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random random(seed);
        if (int(random.next32() & 3u) + 1 == outcome) return seed;
    }
}

class MomCycleTest : public MomFixture {
protected:
    // The check-up's start: the cycle begins at frame 0 and its first draw gives `outcome`.
    void startCycle(int outcome) {
        build(1);
        director().random().reseed(seedFor(outcome));
        mom->NormalExpressionScheduled();
    }
    // The frames on which isNormalExpression changed, up to frame `until`.
    Transitions runUntil(long long until) {
        Transitions changes;
        bool last = mom->isNormalExpression;
        while (director().frameCount() < until) {
            frames(1);
            if (mom->isNormalExpression != last) changes.emplace_back(director().frameCount(), last = !last);
        }
        return changes;
    }
    void runTo(long long frame) { frames(frame - director().frameCount()); }
};

struct CycleCase {
    const char* name;
    int outcome;
    long long returnFrames;  // until the expression's return to normal
    void (*whilePlaying)(const mom_character&);
    void (*afterReturn)(const mom_character&);
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

void noCheck(const mom_character&) {}

const CycleCase kCycle[] = {
    {"happy", 1, 120, [](const mom_character& m) { EXPECT_FLOAT_EQ(m.lips->scaleX(), 0.9f); }, noCheck},
    {"double_blink", 2, 48,
     [](const mom_character& m) { EXPECT_NEAR(m.rightEar->position().y, m.rightEarRest.y + 2, 1e-3); }, noCheck},
    {"head_sway", 3, 720,
     [](const mom_character& m) {
         EXPECT_NE(m.headLayer->rotation(), 0.0f);
         EXPECT_NE(m.headLayer->position().x, 0.0f);
     },
     [](const mom_character& m) {  // the anchors stay changed
         EXPECT_EQ(m.headLayer->anchorPoint(), (engine::Vec2{0.45f, 0}));
         EXPECT_EQ(m.bodyLayer->anchorPoint(), (engine::Vec2{0, 0}));
         EXPECT_EQ(m.featuresLayer->anchorPoint(), (engine::Vec2{0.5f, 0}));
     }},
    {"head_rock", 4, 120, [](const mom_character& m) { EXPECT_NE(m.featuresLayer->rotation(), 0.0f); },
     [](const mom_character& m) {
         EXPECT_EQ(m.headLayer->anchorPoint(), (engine::Vec2{0.5f, 0.2f}));
         EXPECT_EQ(m.featuresLayer->anchorPoint(), (engine::Vec2{0.5f, 0.2f}));
         EXPECT_EQ(m.headLayer->rotation(), 0.0f);
     }},
};

class MomCycleCaseTest : public MomCycleTest, public ::testing::WithParamInterface<CycleCase> {};

// Settling (0.2 s) -> normal (until 5 s after the normal face) -> random -> settling when the
// expression returns (2.0, 0.8, 12.0 or 2.0 s later) -> ...
TEST_P(MomCycleCaseTest, TheRandomExpressionReturnsToNormalOnTime) {
    const CycleCase& c = GetParam();
    startCycle(c.outcome);
    const long long random = 300, back = random + c.returnFrames;

    EXPECT_EQ(runUntil(random + 18), (Transitions{{random, false}}));
    c.whilePlaying(*mom);
    EXPECT_TRUE(mom->isScheduled<&mom_character::NormalExpressionScheduled>());
    EXPECT_EQ(runUntil(back + 1), Transitions{});
    EXPECT_FALSE(mom->isScheduled<&mom_character::NormalExpressionScheduled>());
    c.afterReturn(*mom);
    // Settled 0.2 s after the return; the next random expression 5 s after it.
    EXPECT_EQ(runUntil(back + 300), (Transitions{{back + 12, true}, {back + 300, false}}));
}

INSTANTIATE_TEST_SUITE_P(EachChoice, MomCycleCaseTest, ::testing::ValuesIn(kCycle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MomCycleTest, TheReturnCutsTheHeadRockAndItsSlowEyeFramesShort) {
    startCycle(4);
    runTo(300 + 119);
    EXPECT_EQ(mom->leftEyeAnimation->pictureFile(), "new_mom1_char1_eye_ani_L_3.png");
    EXPECT_EQ(mom->rightEyeAnimation->pictureFile(), "new_mom1_char1_eye_ani_R_3.png");
    runTo(300 + 120);
    EXPECT_EQ(mom->headLayer->rotation(), 0.0f);
    EXPECT_EQ(mom->featuresLayer->rotation(), 0.0f);
    frames(60);
    EXPECT_EQ(mom->headLayer->rotation(), 0.0f);
}

// A return to normal already pending keeps its first due time: the happy face's return at
// 7.0 s wins over the sad face's at 8.0 s, and no second one follows.
TEST_F(MomCycleTest, AnExpressionTriggeredWhileAReturnIsPendingKeepsTheEarlierReturn) {
    startCycle(1);
    runTo(360);
    mom->SadExpression();
    EXPECT_EQ(runUntil(720 + 1), (Transitions{{432, true}, {720, false}}));
}

TEST_F(MomCycleTest, AnExpressionTriggeredInTheNormalStateLeavesBreathingOn) {
    build(1);
    frames(150);
    mom->SadExpression();
    EXPECT_TRUE(mom->isNormalExpression);
    runTo(181);
    EXPECT_GT(mom->bodyLayer->position().y, 0.0f);
    EXPECT_EQ(mom->lips->pictureFile(), "char1_lips_5_uk.png");
}

// The examination's oxygen mask: with the character's callbacks cancelled, the normal face
// keeps only the idle blink; a touch end brings breathing back, a scene expression the cycle.
TEST_F(MomCycleTest, AfterCancellingItsCallbacksAndTheNormalFaceOnlyTheBlinkGoesOn) {
    startCycle(3);
    runTo(100);
    mom->unscheduleAllSelectors();
    mom->NormalExpression();

    bool blinked = false;
    for (int i = 0; i < 20 * 60; ++i) {
        frames(1);
        blinked |= mom->leftEyeAnimation->pictureFile() == "new_mom1_char1_eye_ani_L_10.png";
        ASSERT_EQ(mom->bodyLayer->position().y, 0.0f);
        ASSERT_EQ(mom->headLayer->anchorPoint(), (engine::Vec2{0.5f, 0}));
        ASSERT_TRUE(mom->isNormalExpression);
    }
    EXPECT_TRUE(blinked);

    const long long lifted = director().frameCount();
    touchBegan({100, 100});
    touchEnded({100, 100});
    runTo(lifted + 180);
    EXPECT_EQ(mom->bodyLayer->position().y, 0.0f);
    frames(1);
    EXPECT_GT(mom->bodyLayer->position().y, 0.0f);

    const long long triggered = director().frameCount();
    mom->HappyExpression();
    EXPECT_EQ(runUntil(triggered + 120 + 300), (Transitions{{triggered + 120 + 300, false}}));
}

}  // namespace
}  // namespace test
