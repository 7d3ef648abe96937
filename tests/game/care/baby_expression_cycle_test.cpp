/*
 * Checks what one random draw does to the baby: which face it logs and when breathing starts
 * again. The parameterised cases reseed the director's generator so that the next draw has a
 * chosen remainder modulo 10, call RandomExpression directly and read the platform log. The last
 * case calls single expressions by hand and compares the eyeballs with their rest points.
 */
#include <string>
#include <vector>

#include "baby_fixture.h"
#include "engine/random.h"

namespace test {
namespace {

struct CycleCase {
    unsigned n;  // the draw modulo 10
    const char* expression;
    // Seconds from the call to the "breathing..." line.
    double breathingAfter;
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << "draw " << c.n << ": " << c.expression; }

class ExpressionCycleTest : public BabyFixture, public ::testing::WithParamInterface<CycleCase> {
protected:
    // A seed whose first draw is n modulo 10.
    static std::uint64_t seedDrawing(unsigned n) {
        // The loop has no upper bound but ends soon, as about one seed in ten fits. The result
        // holds only for the first draw after a reseed.
        for (std::uint64_t seed = 1;; ++seed)
            if (engine::Random(seed).next32() % 10 == n) return seed;
    }
};

TEST_P(ExpressionCycleTest, TheDrawPicksTheFaceAndWhenBreathingResumes) {
    const CycleCase& c = GetParam();
    std::vector<std::string> lines;
    onLog([&](std::string_view text) { lines.emplace_back(text); });
    build(4);
    lines.clear();
    // Reseeded after the build, so that no draw made while building can use up the chosen one.
    director().random().reseed(seedDrawing(c.n));
    baby->RandomExpression();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "random called....");
    EXPECT_EQ(lines[1], c.expression);

    lines.clear();
    // One frame short of the due time the log must still be empty, and the next frame must bring
    // exactly one line, so the delay is checked to the frame.
    frames(framesOf(c.breathingAfter) - 1);
    EXPECT_TRUE(lines.empty());
    frames(1);
    EXPECT_EQ(lines, std::vector<std::string>{"breathing..."});
}

// Only the sad face, remainders 0 and 1, lets breathing resume after 1 s; blinks and glances hold
// it for 2 s.
INSTANTIATE_TEST_SUITE_P(Draws, ExpressionCycleTest,
                         ::testing::Values(CycleCase{0, "SAD..", 1.0}, CycleCase{1, "SAD..", 1.0},
                                           CycleCase{2, "blink called...", 2.0}, CycleCase{3, "blink called...", 2.0},
                                           CycleCase{4, "left eye expression...", 2.0},
                                           CycleCase{5, "right eye expressions...", 2.0},
                                           CycleCase{6, "left eye expression...", 2.0},
                                           CycleCase{7, "right eye expressions...", 2.0},
                                           CycleCase{8, "blink called...", 2.0}, CycleCase{9, "blink called...", 2.0}));

TEST_F(BabyFixture, GlancesShiftTheEyeballsFivePointsAndTheSadFaceLooksDown) {
    build(4);
    seconds(1.0);
    baby->LeftEyeExpression();
    EXPECT_EQ(at(baby->leftEyeball), (baby->leftEyeball.rest - engine::Vec2{5, 0}));
    baby->RightEyeExpression();
    EXPECT_EQ(at(baby->rightEyeball), (baby->rightEyeball.rest + engine::Vec2{5, 0}));
    baby->SadExpression();
    // The sad face places the eyeballs from their rest point, not from where the glances left
    // them: x is back at rest and only y is 3 lower.
    EXPECT_EQ(at(baby->leftEyeball), (baby->leftEyeball.rest - engine::Vec2{0, 3}));
    frames(framesOf(3.5));  // until the random cycle at 5 s nothing moves them back
    EXPECT_EQ(at(baby->leftEyeball), (baby->leftEyeball.rest - engine::Vec2{0, 3}));
}

}  // namespace
}  // namespace test
