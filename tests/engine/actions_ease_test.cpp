/*
 * Checks easing by using node properties as a gauge: the eased progress drives a move, scale or
 * rotation, and the value reached shows what the curve gave. Most tests leave the clock out and
 * call startWithTarget, update with a progress from 0 to 1, and stop by hand, in that order.
 * Curves may leave the range 0 to 1 or run backwards, so composites are also checked for how they
 * pass such values to their steps. One test repeats a curve on the frame clock.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

using Ease = std::function<ActionPtr(ActionPtr)>;

// One curve with hand-computed samples; `ease` wraps whatever action it is given, and curves that
// need a rate are bound to it by a lambda.
struct CurveCase {
    std::string name;
    Ease ease;
    std::vector<std::pair<double, double>> points;  // t, eased t (worked out by hand)
};

// The curves drive a move from x = 0 to x = 1, so x is the eased progress.
TEST(Easing, CurvesPassThroughKnownPoints) {
    // The samples follow from the formulas. Rate 2 in is t squared, so 0.25 gives 0.0625;
    // exponential in is 2^(10(t - 1)), so 0.9 gives 0.5; bounce out starts as 7.5625 t squared, so
    // 0.2 gives 0.3025. An "in" bounce mirrors it: 1 - 0.3025 = 0.6975 at 0.8.
    const std::vector<CurveCase> cases = {
        {"in, rate 2", [](ActionPtr a) { return easeIn(std::move(a), 2); }, {{0.25, 0.0625}, {0.5, 0.25}}},
        {"out, rate 2", [](ActionPtr a) { return easeOut(std::move(a), 2); }, {{0.25, 0.5}, {0.5, 0.70710678}}},
        {"in-out, rate 2",
         [](ActionPtr a) { return easeInOut(std::move(a), 2); },
         {{0.25, 0.125}, {0.5, 0.5}, {0.75, 0.875}}},
        {"sine in", easeSineIn, {{0.25, 0.07612047}, {0.5, 0.29289322}}},
        {"sine out", easeSineOut, {{0.25, 0.38268343}, {0.5, 0.70710678}}},
        {"sine in-out", easeSineInOut, {{0.25, 0.14644661}, {0.5, 0.5}}},
        {"exponential in", easeExponentialIn, {{0.5, 0.03125}, {0.9, 0.5}}},
        {"exponential out", easeExponentialOut, {{0.1, 0.5}, {0.5, 0.96875}}},
        {"exponential in-out", easeExponentialInOut, {{0.25, 0.015625}, {0.5, 0.5}, {0.75, 0.984375}}},
        {"back in", easeBackIn, {{0.25, -0.0641365625}, {0.5, -0.0876975}}},
        {"back out", easeBackOut, {{0.5, 1.0876975}, {0.75, 1.0641365625}}},
        {"back in-out", easeBackInOut, {{0.25, -0.09968184375}, {0.5, 0.5}, {0.75, 1.09968184375}}},
        {"elastic in", [](ActionPtr a) { return easeElasticIn(std::move(a)); }, {{0.5, -0.015625}, {0.9, -0.25}}},
        {"elastic out", [](ActionPtr a) { return easeElasticOut(std::move(a)); }, {{0.1, 1.25}, {0.5, 1.015625}}},
        {"elastic in-out",
         [](ActionPtr a) { return easeElasticInOut(std::move(a)); },
         {{0.25, 0.01196944}, {0.5, 0.5}}},
        {"bounce in", easeBounceIn, {{0.5, 0.234375}, {0.8, 0.6975}}},
        {"bounce out", easeBounceOut, {{0.2, 0.3025}, {0.5, 0.765625}}},
        {"bounce in-out", easeBounceInOut, {{0.25, 0.1171875}, {0.5, 0.5}, {0.75, 0.8828125}}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node node;
        ActionPtr eased = c.ease(moveTo(1.0, {1, 0}));
        eased->startWithTarget(&node);
        // The ends are compared exactly, unlike the samples between them: an eased action must
        // start and finish precisely on its values.
        eased->update(0);
        EXPECT_EQ(node.position().x, 0);
        for (const auto& [t, expected] : c.points) {
            eased->update(t);
            EXPECT_NEAR(node.position().x, expected, 1e-6) << "t = " << t;
        }
        eased->update(1);
        EXPECT_EQ(node.position().x, 1);
        eased->stop();
    }
}

// Composites split the eased time by their steps' durations; overshooting curves carry
// the steps at the ends past their range.
TEST(Easing, WorksOnComposites) {
    Node node;
    // Each step owns half of the sequence, so an eased 0.25 becomes 0.25 / 0.5 = 0.5 within the
    // first step, and 0.75 becomes (0.75 - 0.5) / 0.5 = 0.5 within the second.
    ActionPtr seq = easeIn(sequence(moveTo(0.5, {1, 0}), moveTo(0.5, {1, 1})), 2);
    seq->startWithTarget(&node);
    seq->update(0.5);  // eased 0.25: halfway through the first step
    EXPECT_NEAR(node.position().x, 0.5, 1e-6);
    EXPECT_EQ(node.position().y, 0);
    seq->update(std::sqrt(0.75));  // eased 0.75: halfway through the second
    EXPECT_EQ(node.position().x, 1);
    EXPECT_NEAR(node.position().y, 0.5, 1e-6);
    seq->update(1);
    EXPECT_EQ(node.position(), Vec2(1, 1));
    seq->stop();

    node.setPosition(0, 0);
    // Past the end the last step is carried on: (1.0876975 - 0.5) / 0.5 = 1.175395 of a move from
    // 1 to 2 gives x = 2.175395.
    ActionPtr overshoot = easeBackOut(sequence(moveTo(0.5, {1, 0}), moveTo(0.5, {2, 0})));
    overshoot->startWithTarget(&node);
    overshoot->update(0.5);  // eased 1.0876975
    EXPECT_NEAR(node.position().x, 2.175395, 1e-5);
    overshoot->update(1);
    EXPECT_EQ(node.position().x, 2);
    overshoot->stop();

    node.setPosition(0, 0);
    // The rotation takes half the spawn's time, so its progress is doubled: -0.0876975 x 2 x 90 =
    // -15.78555 degrees. At the other end it is already over and must hold exactly 90, not follow
    // the curve further.
    ActionPtr both = easeBackIn(spawn(moveTo(1.0, {1, 0}), rotateTo(0.5, 90)));
    both->startWithTarget(&node);
    both->update(0.5);  // eased -0.0876975: both steps pulled back before their start
    EXPECT_NEAR(node.position().x, -0.0876975, 1e-6);
    EXPECT_NEAR(node.rotation(), -15.78555, 1e-4);
    both->update(0.9);  // eased 0.59117202: past the end of the rotation
    EXPECT_NEAR(node.position().x, 0.59117202, 1e-6);
    EXPECT_EQ(node.rotation(), 90);
    both->stop();

    node.setPosition(0, 0);
    // An eased 0.5625 of two runs is 1.125 runs, and each run adds 1 to x.
    ActionPtr twice = easeIn(repeat(moveBy(0.5, {1, 0}), 2), 2);
    twice->startWithTarget(&node);
    twice->update(0.75);  // eased 0.5625: an eighth into the second run
    EXPECT_NEAR(node.position().x, 1.125, 1e-6);
    twice->stop();
}

TEST(Easing, SequenceSwingingBackReturnsToAnEarlierStep) {
    Node node;
    int calls = 0;
    // The call takes no time and sits at progress 0.5, between two equal steps. Jumping to 0.8
    // finishes the move, makes the call and puts the scale at 0.6 of the way from 1 to 2.
    ActionPtr seq = sequence(moveTo(0.5, {1, 0}), callFunc([&] { ++calls; }), scaleTo(0.5, 2));
    seq->startWithTarget(&node);
    seq->update(0.8);
    EXPECT_EQ(node.position().x, 1);
    EXPECT_NEAR(node.scaleX(), 1.6, 1e-6);
    // Going back to 0.3 must drive the move again, to 0.3 / 0.5 = 0.6, although it had already
    // finished.
    seq->update(0.3);
    EXPECT_NEAR(node.position().x, 0.6, 1e-6);
    seq->update(1);
    EXPECT_EQ(node.position().x, 1);
    EXPECT_EQ(node.scaleX(), 2);
    EXPECT_EQ(calls, 1);  // crossing it again does not call again
    seq->stop();
}

class EasedOnTheFrameClock : public EngineFixture {};

TEST_F(EasedOnTheFrameClock, BackInOutMoveFollowsTheCurveAndEndsOnTime) {
    Node* node = scene().addChild(std::make_unique<Node>());
    node->runAction(easeBackInOut(moveTo(1.0, {1, 0})));
    // 15 frames are t = 0.25 and 45 are t = 0.75, the same samples as in the table above. After 59
    // frames the action must still run, and frame 60 ends it.
    frames(15);
    EXPECT_NEAR(node->position().x, -0.09968184375, 1e-6);
    frames(30);
    EXPECT_NEAR(node->position().x, 1.09968184375, 1e-6);
    frames(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->position().x, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
