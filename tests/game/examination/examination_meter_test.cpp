/*
 * Tests the meter of the examination scene, from the cuff on the arm through six pumps of the bulb
 * to the measurement. Most scripts begin with kCuffOn and dump around the taps, so that sounds and
 * nodes can be tied to a single pump. The sixth pump adds 20 to the bar, returns the icon to the
 * panel and frees the other tools. The remaining tests hold the bulb down, try other tools
 * meanwhile, pump without the cuff, and use the fourth mother's bulb.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examination_script.h"

namespace {

using exam::Event;
using exam::SimRun;

const char* const kBulb = "611 289";
// Built at start-up from kSettled, an inline variable defined earlier in the included header and
// therefore initialised first.
const std::string kCuffOn = exam::kSettled + exam::kMeterOntoArm + "wait 1\n";

int shownGaugeMarks(const Event& root) {
    // Red_Point_1.png is shown by two nodes: index 0 is at the bulb and index 1 is the
    // lowest-numbered gauge mark, so only index 1 is counted.
    int n = exam::shown(exam::picture(root, "Red_Point_1.png", 1)) ? 1 : 0;
    for (const char* file : {"Red_Point_2.png", "Red_Point_3.png", "Red_Point_4.png"})
        n += exam::shown(exam::picture(root, file)) ? 1 : 0;
    return n;
}

TEST(ExaminationMeter, EachOfTheFirstFourPumpsRaisesAGaugeMarkAndTheSixthMeasures) {
    std::string script = kCuffOn + "dump\n";
    // Each dump comes right after its tap and before the wait, so it shows the state the pump
    // itself left.
    for (int k = 0; k < 6; ++k) script += std::string("tap ") + kBulb + "\ndump\nwait 0.3\n";
    const SimRun r = exam::run(script);
    ASSERT_EQ(r.status, 0) << r.err;

    const Event cuffOn = r.dump(0);
    EXPECT_TRUE(exam::shown(exam::picture(cuffOn, "Chack_B.P_Machin_Use_1.png")));
    EXPECT_FALSE(exam::shown(exam::picture(cuffOn, "Chack_B.P_Machin_Panel.png")));

    // The fifth pump adds no mark and so loses that mark's sound, giving 2. The sixth clears all
    // marks and moves the bar to 20.
    const struct {
        int marks;
        std::size_t pumpSounds;  // on the pump's frame: the pump, the mark's, the first per-frame repeat
        double percent;
    } afterPump[] = {{1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {4, 3, 0}, {4, 2, 0}, {0, 2, 20}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("pump " + std::to_string(k + 1));
        // Dump 0 was taken before any pump, so pump k + 1 belongs to dump k + 1.
        const Event root = r.dump(k + 1);
        EXPECT_EQ(shownGaugeMarks(root), afterPump[k].marks);
        EXPECT_EQ(exam::played(r.betweenDumps(k, k + 1), "bood pressure.mp3"), afterPump[k].pumpSounds);
        EXPECT_EQ(exam::percent(root), afterPump[k].percent);
    }
    const Event measured = r.dump(6);
    EXPECT_FALSE(exam::shown(exam::picture(measured, "Chack_B.P_Machin_Use_1.png")));
    const Event icon = exam::picture(measured, "Chack_B.P_Machin_Panel.png");
    EXPECT_TRUE(exam::shown(icon));
    EXPECT_EQ(exam::at(icon), std::make_pair(128.0, 161.0));
    EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 1u);
}

TEST(ExaminationMeter, HoldingTheBulbRepeatsThePumpSoundEveryFrameUntilTheFingerLifts) {
    const SimRun r = exam::run(kCuffOn + "dump\ndown " + kBulb + "\nwait 1\nup " + kBulb + "\ndump\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The second dump directly follows the lift, so its time serves as the limit for the last
    // sound. The script then runs one more second to expose a repeat that fails to stop.
    const double lifted = r.events("dump")[1]["t"].get<double>();
    const std::vector<double> sounds =
        r.betweenDumps(0).times("effect", {{"op", "play"}, {"file", "bood pressure.mp3"}});
    // The pump and its gauge mark's sound, then one a frame for the 60 frames the finger is down.
    EXPECT_EQ(sounds.size(), 62u);
    for (double t : sounds) EXPECT_LE(t, lifted);
}

TEST(ExaminationMeter, WhileTheCuffIsOnNoOtherToolCanBeSelected) {
    const std::string tryOthers = std::string("tap ") + exam::kEcgIcon + "\nwait 0.2\ntap " + exam::kThermometerIcon +
                                  "\nwait 0.2\ntap " + exam::kSalineIcon + "\nwait 0.2\ntap " + exam::kMaskIcon +
                                  "\nwait 0.2\n" + exam::kEcgOntoChest + "wait 5.5\n";
    // The same ECG drag runs before and after the measurement. Its success the second time shows
    // that the cuff, not a badly aimed drag, stopped the first.
    const SimRun r = exam::run(kCuffOn + "dump\n" + tryOthers + "dump\n" + exam::sixPumps() + "dump\n" +
                               exam::kEcgOntoChest + "wait 5.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const SimRun blocked = r.betweenDumps(0, 1);
    EXPECT_EQ(exam::played(blocked, "2 select.mp3"), 0u);
    EXPECT_EQ(exam::played(blocked, "ribbon tap.mp3"), 0u);
    const Event afterTries = r.dump(1);
    // An icon's opacity is 250 while it is blocked and 255 when it is available.
    EXPECT_EQ(exam::iconCodes(afterTries), (std::vector<int>{250, 250, 250, 250, 250}));
    for (const char* inUse :
         {"HartBit_Type_Machin_Use_0.png", "Head-Controller_Use.png", "Pip_Machin__Use_1.png", "Mask_Use.png"})
        EXPECT_FALSE(exam::shown(exam::picture(afterTries, inUse))) << inUse;
    EXPECT_EQ(exam::percent(afterTries), 0);

    // Measured: the tools are free again.
    EXPECT_EQ(exam::iconCodes(r.dump(2)), (std::vector<int>{255, 255, 255, 255, 255}));
    // The meter's 20 and the ECG's 20.
    EXPECT_EQ(exam::percent(r.dump(3)), 40);
}

// The bulb is an invisible area beside the mother; before the cuff is on, taps there do nothing.
TEST(ExaminationMeter, TheBulbDoesNothingBeforeTheCuffIsOn) {
    const SimRun r = exam::run(exam::kSettled + exam::sixPumps() + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(exam::plays(r, "bood pressure.mp3"), 0u);
    EXPECT_EQ(shownGaugeMarks(r.dump()), 0);
    EXPECT_EQ(exam::percent(r.dump()), 0);
    EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 0u);
}

TEST(ExaminationMeter, TheFourthMotherIsPumpedOnHerOwnBulb) {
    // Same sequence as for the other mothers, but the taps go to (619, 319) instead of the default
    // (611, 289).
    const SimRun r =
        exam::run(exam::settledWith(4) + exam::kMeterOntoArm + "wait 1\n" + exam::sixPumps("619 319") + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(exam::percent(r.dump()), 20);
}

}  // namespace
