/*
 * Runs delivery scripts in the simulator up to the bandaged baby and then strokes the blanket,
 * checking pictures, bar and sounds. Each script places dumps between its gestures, so a test can
 * compare the scene at two dumps and also the events that lie between them. The tests cover the
 * normal order, a finger outside the piece, and a last stroke that ends in an earlier piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery_script.h"

namespace {

namespace dt = delivery_test;
using dt::Event;
using dt::SimRun;

// The order matters, since the stage rows below are read by position: after the first entry, each
// following pair belongs to one stroke.
const char* const kPieces[] = {"Blancat_Use_011.png",       "Blancat_Use_022.png", "Blancat_Use_033.png",
                               "Blancat_Use_044.png",       "Blancat_Use_055.png", "Blancat_Use_066.png",
                               "Blancat_Use_Back_Part1.png"};

// Gives one flag per entry of kPieces. A picture that is missing from the dump counts as not
// shown.
std::vector<bool> piecesShown(const Event& root) {
    std::vector<bool> out;
    for (const char* file : kPieces) out.push_back(dt::shown(dt::picture(root, file)));
    return out;
}

TEST(DeliveryBlanket, EachStrokeLaysTheNextStageAndTheLastWrapsTheBaby) {
    // Dump 0 is taken before the first stroke and dump k right after stroke k, so k indexes the
    // stages and the bar alike. The third stroke has no wait of its own, so the last stage and the
    // 100 % must be there as the drag ends.
    const SimRun r = dt::run(dt::kBorn + dt::kBandaged + "dump\n" + dt::kStroke1 + "dump\n" + dt::kStroke2 + "dump\n" +
                             dt::kStroke3 + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::vector<bool>> stages = {
        {false, false, false, false, false, false, false},
        {false, true, true, false, false, false, false},
        {false, false, false, true, true, false, false},
        {false, false, false, false, false, true, true},
    };
    const std::vector<double> bar = {80, 80, 80, 100};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(piecesShown(r.dump(k)), stages[std::size_t(k)]) << "after stroke " << k;
        EXPECT_EQ(dt::percent(r.dump(k)), bar[std::size_t(k)]) << "after stroke " << k;
        if (k > 0) {
            EXPECT_EQ(dt::played(r.betweenDumps(k - 1, k), "bandage popUP 2.mp3"), 1u) << "stroke " << k;
        }
    }
    EXPECT_EQ(dt::plays(r, "cover the body.mp3"), 1u);
    EXPECT_FALSE(dt::shown(dt::picture(r.dump(1), "Blancat_Panel.png")));
}

// The first piece lies at x 153..613, y 382..682: a finger that stays right of it strokes
// nothing; once it comes inside, the stroke counts.
TEST(DeliveryBlanket, StrokesCountOnlyWhileTheFingerIsInsideThePiece) {
    // From x 655 to 700 the first drag never gets as far left as 613, the piece's right edge. The
    // second enters the piece on its way to (383, 532) without picking the blanket up again from
    // its slot.
    const SimRun r = dt::run(dt::kBorn + dt::kBandaged + "dump\ndrag 655 180 700 700 1\nwait 0.3\ndump\n" +
                             "drag 700 700 383 532 0.5\nwait 0.3\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const SimRun outside = r.betweenDumps(0, 1), inside = r.betweenDumps(1, 2);
    EXPECT_EQ(dt::played(outside, "2 select.mp3"), 1u) << "the blanket is picked up";
    EXPECT_EQ(dt::played(outside, "bandage popUP 2.mp3"), 0u);
    EXPECT_FALSE(dt::shown(dt::picture(r.dump(1), "Blancat_Use_022.png")));
    EXPECT_EQ(dt::played(inside, "bandage popUP 2.mp3"), 1u);
    EXPECT_TRUE(dt::shown(dt::picture(r.dump(2), "Blancat_Use_022.png")));
}

// The third stroke may end inside the second piece (x 562..622 lies in it but not in the third):
// the wrapping is done and the phase is complete all the same.
TEST(DeliveryBlanket, TheLastStrokeEndingInAnEarlierPieceStillCompletesThePhase) {
    const SimRun r =
        dt::run(dt::kBorn + dt::kBandaged + dt::kStroke1 + dt::kStroke2 + "drag 480 200 600 500 0.5\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::percent(r.dump()), 100);
    // run() starts with two phases completed, so finishing this one writes 3, and writes it once.
    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], 3);
    EXPECT_EQ(dt::plays(r, "other button.mp3"), 1u) << "the bar unfolds";
}

}  // namespace
