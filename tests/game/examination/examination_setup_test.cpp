/*
 * Checks how the examination scene is built: where the props stand for each of the four mothers,
 * when the opening prompt plays, and which tools are available at the start. Positions are read
 * from dumps by picture file, with an index where several nodes share a picture. Mothers 1 to 3
 * share one table of expected points and the fourth has her own.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "examination_script.h"

namespace {

using exam::Event;
using exam::SimRun;
using Point = std::pair<double, double>;

// Expected positions in design-space points. The vectors follow the order in which the nodes are
// looked up, so gaugeMarks[0] belongs to the second Red_Point_1.png.
struct MotherProps {
    int mother;
    Point cuff, bulb;
    std::vector<Point> gaugeMarks;
    std::vector<Point> bandages;
    Point salineWorking;
};

const MotherProps kStandard{
    0, {409, 389}, {611, 289}, {{360, 339}, {360, 352}, {360, 365}, {360, 379}}, {{560, 447}, {550, 465}}, {695, 319}};
const MotherProps kFourth{
    4, {413, 422}, {619, 319}, {{366, 369}, {366, 382}, {366, 394}, {366, 406}}, {{561, 479}, {550, 495}}, {685, 366}};

TEST(ExaminationSetUp, TheFourthMotherHasHerOwnPropPositions) {
    for (int mother = 1; mother <= 4; ++mother) {
        const MotherProps& expected = mother == 4 ? kFourth : kStandard;
        // The saline is dumped at work, its bandages on.
        const SimRun r = exam::run(exam::settledWith(mother) + "dump\n" + exam::kSalineIntoArm + "wait 0.5\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        // Cuff, bulb and marks are read from the untouched scene; the bandages and the working
        // saline only after its drag.
        const Event built = r.dump(0), working = r.dump(1);
        SCOPED_TRACE("mother " + std::to_string(mother));

        EXPECT_EQ(exam::at(exam::picture(built, "Chack_B.P_Machin_Use_1.png")), expected.cuff);
        // Index 0 is the bulb's own point, and index 1 below is the first gauge mark.
        EXPECT_EQ(exam::at(exam::picture(built, "Red_Point_1.png", 0)), expected.bulb);
        EXPECT_EQ(exam::at(exam::picture(built, "Red_Point_1.png", 1)), expected.gaugeMarks[0]);
        EXPECT_EQ(exam::at(exam::picture(built, "Red_Point_2.png")), expected.gaugeMarks[1]);
        EXPECT_EQ(exam::at(exam::picture(built, "Red_Point_3.png")), expected.gaugeMarks[2]);
        EXPECT_EQ(exam::at(exam::picture(built, "Red_Point_4.png")), expected.gaugeMarks[3]);
        for (std::size_t k = 0; k < 2; ++k) {
            const Event bandage = exam::picture(working, "Bandage1.png", k);
            EXPECT_EQ(exam::at(bandage), expected.bandages[k]);
            EXPECT_TRUE(exam::shown(bandage));
        }
        EXPECT_EQ(exam::at(exam::picture(working, "Pip_Machin__Use_1.png")), expected.salineWorking);
    }
}

TEST(ExaminationSetUp, TheOpeningPromptPlaysOnEveryEntry) {
    // In, out by the back key, in again from the phase selection.
    const std::string script =
        exam::enterWith(1) + "wait 2\nback\nwait 0.1\n" + simtest::path::kPhaseSettled + "tap 590 697\nwait 2\n";
    // Both stays last 2 s, longer than the prompt's 0.8 s delay, so leaving does not cut the first
    // prompt off.
    const SimRun r = exam::run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<double> entries = r.times("scene", {{"name", "New_Phase2"}});
    ASSERT_EQ(entries.size(), 2u);
    const std::vector<double> prompts = r.times("effect", {{"op", "play"}, {"file", "i need further examination.mp3"}});
    ASSERT_EQ(prompts.size(), 2u);
    // Each prompt is measured from its own entry. The tolerance of 0.02 s is a little more than
    // one frame at 60 frames a second.
    for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(prompts[k] - entries[k], 0.8, 0.02) << "entry " << k + 1;
}

TEST(ExaminationSetUp, TheMotherLiesBesideTheMachineAndEveryToolIsAvailable) {
    const SimRun r = exam::run(exam::kSettled + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event root = r.dump();
    const simtest::Trace mothers = simtest::nodesOfClass(root, "mom_character");
    ASSERT_EQ(mothers.size(), 1u);
    EXPECT_EQ(exam::at(mothers[0]), Point(-7, -14));
    EXPECT_EQ(exam::iconCodes(root), (std::vector<int>{255, 255, 255, 255, 255}));
    // Requires at least one change to 0.2 during the run, without fixing when it happens or how
    // often.
    EXPECT_GT(r.count("music_volume", {{"value", 0.2}}), 0u);
}

}  // namespace
