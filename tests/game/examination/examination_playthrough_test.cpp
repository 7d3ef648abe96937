/*
 * Plays the examination through with all five tools and checks what its completion leaves behind:
 * a full bar, a stored and flushed level, the unfolded settings bar and a pulsing menu button. The
 * first write of "Completlevel" marks the moment of the sixth pump, and the later times are
 * measured from it. That write happens only when the stored value was 1, so tests that need the
 * moment start their run with 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examination_script.h"

namespace {

using exam::Event;
using exam::SimRun;

// Dumps of the play-through: settled, after ECG to mask, at the sixth pump, 4.5 s later.
constexpr int kSettled = 0, kFourDone = 1, kMeasured = 2, kEnd = 3;

// The argument is the stored level at launch, which decides whether the run writes a new one.
SimRun playThrough(int completedBefore) { return exam::run(exam::playthroughScript(), completedBefore); }

// The sixth pump: the phase is recorded in its frame.
double measuredAt(const SimRun& r) {
    // Returns -1 when nothing was written; no real event has that time, so comparisons based on it
    // fail instead of passing by chance.
    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    return writes.empty() ? -1 : writes.front()["t"].get<double>();
}

TEST(ExaminationPlaythrough, AllFiveInstrumentsFillTheBarAndCompleteThePhase) {
    const SimRun r = playThrough(1);
    ASSERT_EQ(r.status, 0) << r.err;
    // The dump constants index the script file's dumps by position, so adding or removing a dump
    // there shifts them.
    ASSERT_EQ(r.events("dump").size(), 4u);
    const std::vector<std::string> scenes = r.scenes();
    // Must stop the test here, because size() - 2 on a shorter list would wrap around to a huge
    // index.
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "level_screen");
    EXPECT_EQ(scenes.back(), "New_Phase2");

    EXPECT_EQ(exam::percent(r.dump(kSettled)), 0);
    EXPECT_EQ(exam::percent(r.dump(kFourDone)), 80);
    EXPECT_EQ(exam::percent(r.dump(kMeasured)), 100);
    EXPECT_TRUE(exam::shown(exam::picture(r.dump(kMeasured), "v_full.png")));
    // One sparkle per treatment.
    EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 5u);

    // "Completlevel" goes from 1 to 2 at the sixth pump, and is flushed.
    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    // Exactly one write is allowed; a repeated one would mean that the completion ran twice.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], 2);
    const double measured = measuredAt(r);
    EXPECT_EQ(exam::played(r.at(measured), "ribbon tap.mp3"), 1u) << "recorded with the sixth pump's sparkle";
    EXPECT_EQ(r.at(measured).count("flush"), 1u);
}

TEST(ExaminationPlaythrough, SettingsBarUnfoldsThreeSecondsAfterTheLastPumpAndTheMenuButtonPulses) {
    const SimRun r = playThrough(1);
    ASSERT_EQ(r.status, 0) << r.err;
    const double measured = measuredAt(r);
    // The settings button's press sound marks the unfolding.
    const std::vector<double> presses =
        r.betweenDumps(kSettled).times("effect", {{"op", "play"}, {"file", "other button.mp3"}});
    // Counting starts at the settled dump, which leaves out button sounds from the menus before
    // it. A single press means that the bar unfolds once.
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0], measured + 3.0, 1e-6);

    const Event end = r.dump(kEnd);
    EXPECT_EQ(exam::at(exam::menuHolding(end, "sound-on.png")), std::make_pair(680.0, 830.0));
    EXPECT_EQ(exam::at(exam::menuHolding(end, "menu.png")), std::make_pair(680.0, 710.0));
    // The search is limited to the menu that holds menu.png, so other buttons in the scene cannot
    // satisfy the check.
    const simtest::Trace menuButton =
        simtest::nodesWhere(exam::menuHolding(end, "menu.png"), [](const Event& n) { return n["type"] == "MenuItem"; });
    ASSERT_EQ(menuButton.size(), 1u);
    EXPECT_GT(menuButton[0]["actions"].get<int>(), 0) << "the menu button pulses";
}

// The release after the last pump, and any touch after it, cancels every callback of the
// scene layer; the unfolding and the pulse must survive them.
TEST(ExaminationPlaythrough, TouchesAfterTheLastPumpKeepTheUnfoldingAndThePulse) {
    std::string script = exam::kSettled + exam::kEcgOntoChest + "wait 5.5\n" + exam::kThermometerOntoHead +
                         "wait 2.5\n" + exam::kSalineIntoArm + "wait 2.5\n" + exam::kMaskOntoFace + "wait 4.5\n" +
                         exam::kMeterOntoArm + "wait 1\n" + exam::sixPumps() + "dump\n";
    // The taps spread over about 4 s, so they fall both before and after the unfolding at 3 s and
    // can disturb either the wait or the pulse.
    for (int k = 0; k < 8; ++k) script += "tap 100 600\nwait 0.5\n";
    script += "dump\n";
    const SimRun r = exam::run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const Event end = r.dump(1);
    EXPECT_EQ(exam::percent(end), 100);
    EXPECT_EQ(exam::at(exam::menuHolding(end, "menu.png")), std::make_pair(680.0, 710.0));
    const simtest::Trace menuButton =
        simtest::nodesWhere(exam::menuHolding(end, "menu.png"), [](const Event& n) { return n["type"] == "MenuItem"; });
    ASSERT_EQ(menuButton.size(), 1u);
    EXPECT_GT(menuButton[0]["actions"].get<int>(), 0);
}

// Replaying a phase that is already completed still fills the bar to 100 but must not touch the
// stored level, neither raising it nor setting it back to 2.
TEST(ExaminationPlaythrough, CompletlevelChangesOnlyFromOne) {
    for (int before : {2, 3}) {
        const SimRun r = playThrough(before);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(exam::percent(r.dump(kMeasured)), 100) << "Completlevel " << before;
        EXPECT_EQ(r.count("setting", {{"key", "Completlevel"}}), 0u) << "Completlevel " << before;
    }
}

}  // namespace
