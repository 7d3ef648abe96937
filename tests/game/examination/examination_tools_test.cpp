/*
 * Tests the five panel tools through their whole use: picking up, dragging, early release,
 * treatment and return. Two tables hold what differs between tools, and the tests loop over them
 * with one fresh run per tool. Opacity codes tell whether an icon is available (255) or blocked
 * (250), the bar shows whether a step counted, and the sparkle sound marks the end of a treatment.
 * Separate tests cover the limit on the mask's movement and the ECG's probe and monitor.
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

struct ToolUse {
    const char* name;
    std::string use;  // from the panel to the end of the treatment and its sparkle
};

// The shared pieces are plain character pointers, which cannot be added to literals, so each entry
// first makes a std::string. The waits must outlast the treatment, or the dump would come before
// its step.
const ToolUse kUses[] = {
    {"meter", std::string(exam::kMeterOntoArm) + "wait 1\n" + exam::sixPumps() + "wait 0.5\n"},
    {"ECG", std::string(exam::kEcgOntoChest) + "wait 5.5\n"},
    {"thermometer", std::string(exam::kThermometerOntoHead) + "wait 2.5\n"},
    {"saline", std::string(exam::kSalineIntoArm) + "wait 2.5\n"},
    {"mask", std::string(exam::kMaskOntoFace) + "wait 4.5\n"},
};

// A second use runs the full treatment again with its sparkle, yet the bar stays at 20 instead of
// going to 40.
TEST(ExaminationTools, EachToolTakesItsStepOnceHoweverOftenItIsUsed) {
    for (const ToolUse& tool : kUses) {
        const SimRun r = exam::run(exam::kSettled + tool.use + "dump\n" + tool.use + "dump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(exam::percent(r.dump(0)), 20) << tool.name;
        EXPECT_EQ(exam::percent(r.dump(1)), 20) << tool.name << " used again";
        EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 2u) << tool.name << ": both uses end with a sparkle";
        EXPECT_EQ(exam::iconCodes(r.dump(1)), (std::vector<int>{255, 255, 255, 255, 255})) << tool.name;
    }
}

struct EarlyRelease {
    const char* name;
    const char* icon;  // picked up here, dragged to (500, 200) and released
    const char* iconFile;
    // Where the icon must stand again after the release; the same point as in the icon's script
    // text.
    Point home;
    const char* inUseFile;  // null for the meter, which drags its icon
};

const EarlyRelease kReleases[] = {
    {"meter", exam::kMeterIcon, "Chack_B.P_Machin_Panel.png", {128, 161}, nullptr},
    {"ECG", exam::kEcgIcon, "HartBit_Type_Machin_On_Panel.png", {268, 146}, "HartBit_Type_Machin_Use_0.png"},
    {"thermometer", exam::kThermometerIcon, "Head-Controller_Panel.png", {410, 146}, "Head-Controller_Use.png"},
    {"saline", exam::kSalineIcon, "Pip_Machin__Panel.png", {590, 90}, "Pip_Machin__Use_1.png"},
    {"mask", exam::kMaskIcon, "Mask_Use copy 2.png", {705, 120}, "Mask_Use.png"},
};

// The first dump has no wait before it, so the return must be immediate. The second, half a second
// later, catches a step that is counted late.
TEST(ExaminationTools, AToolReleasedBeforeItsTargetIsBackOnThePanelAtOnce) {
    for (const EarlyRelease& tool : kReleases) {
        const SimRun r = exam::run(exam::kSettled + "drag " + tool.icon + " 500 200 0.5\ndump\nwait 0.5\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        SCOPED_TRACE(tool.name);
        const Event released = r.dump(0);
        const Event icon = exam::picture(released, tool.iconFile);
        EXPECT_TRUE(exam::shown(icon));
        EXPECT_EQ(exam::at(icon), tool.home);
        // The meter has no separate picture while dragged, so there is nothing more to check for
        // it.
        if (tool.inUseFile) {
            EXPECT_FALSE(exam::shown(exam::picture(released, tool.inUseFile)));
        }
        EXPECT_EQ(exam::iconCodes(released), (std::vector<int>{255, 255, 255, 255, 255}));
        EXPECT_EQ(exam::percent(r.dump(1)), 0);
        EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 0u);
    }
}

TEST(ExaminationTools, WhileAToolIsDraggedTheOtherIconsAreBlocked) {
    const SimRun r = exam::run(exam::kSettled + "down " + exam::kEcgIcon +
                               "\nframes 1\nmove 300 250\nframes 1\ndump\nup 300 250\nframes 1\ndump\n"
                               "tap " +
                               exam::kThermometerIcon + "\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The second code is the dragged ECG's own and stays at 255; only the other four are blocked.
    EXPECT_EQ(exam::iconCodes(r.dump(0)), (std::vector<int>{250, 255, 250, 250, 250}));
    EXPECT_EQ(exam::iconCodes(r.dump(1)), (std::vector<int>{255, 255, 255, 255, 255}));
    // Counts only after the release, so the one sound comes from the thermometer and shows that
    // the block has really ended.
    EXPECT_EQ(exam::played(r.betweenDumps(1), "2 select.mp3"), 1u);
}

TEST(ExaminationTools, TheMaskFollowsOnlyAFingerRightOfX430) {
    // The finger goes to x 600, 400, 430 and 431, with a dump after each move. The last two lie on
    // either side of the limit and fix it as strictly greater than 430.
    const SimRun r = exam::run(exam::kSettled + "down " + exam::kMaskIcon +
                               "\nframes 1\nmove 600 300\nframes 1\ndump\n"
                               "move 400 320\nframes 1\ndump\nmove 430 340\nframes 1\ndump\n"
                               "move 431 360\nframes 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The mask's distance from the finger: (600, 300) puts it at (700, 220), and (431, 360) at
    // (531, 280).
    const Point offset{100, -80};
    const auto mask = [&](int n) { return exam::at(exam::picture(r.dump(n), "Mask_Use.png")); };
    EXPECT_EQ(mask(0), Point(600 + offset.first, 300 + offset.second));
    EXPECT_EQ(mask(1), mask(0)) << "left of the line it stays";
    EXPECT_EQ(mask(2), mask(0)) << "on the line it stays";
    EXPECT_EQ(mask(3), Point(431 + offset.first, 360 + offset.second));
}

// The ECG's selection stays after an early release: a later drag from anywhere moves the
// hidden, collapsed probe, but a probe at scale 0 is not out and meets no chest, even when
// its point lies exactly on the target.
TEST(ExaminationTools, TheEcgSelectionOutlivesTheReleaseButItsCollapsedProbeTreatsNothing) {
    // The second drag starts away from the icon and ends at (187.5, 404.5), the point where the
    // ordinary ECG drag reaches the chest. Only the collapsed probe can therefore explain why no
    // treatment starts.
    const SimRun r = exam::run(exam::kSettled + "drag " + exam::kEcgIcon + " 300 250 0.5\ndump\n" +
                               "drag 100 600 187.5 404.5 1\nwait 0.1\ndump\nwait 5.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event released = exam::picture(r.dump(0), "HartBit_Type_Machin_Use_0.png");
    EXPECT_FALSE(exam::shown(released));
    EXPECT_EQ(released["sx"], 0);
    EXPECT_EQ(exam::at(released), Point(456, 153));

    const Event moved = exam::picture(r.dump(1), "HartBit_Type_Machin_Use_0.png");
    EXPECT_FALSE(exam::shown(moved));
    EXPECT_EQ(moved["sx"], 0);
    // Read more than 5.5 s after the drag, long enough for a treatment to have finished and moved
    // the bar.
    EXPECT_EQ(exam::percent(r.dump(2)), 0);
    EXPECT_EQ(exam::plays(r, "ribbon tap.mp3"), 0u);
}

TEST(ExaminationTools, TheEcgMonitorSlidesInForTheTreatmentAndOutAfterIt) {
    // The dumps come 1.5 s and 6.5 s after the drag, one during the treatment and one after it.
    const SimRun r = exam::run(exam::kSettled + exam::kEcgOntoChest + "wait 1.5\ndump\nwait 5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto monitor = [&](int n) { return exam::picture(r.dump(n), "HartBit_Type_Machin_Use_1.png"); };
    EXPECT_TRUE(exam::shown(monitor(0)));
    EXPECT_EQ(exam::at(monitor(0)), Point(820, 678));
    // Only x changes between the two dumps, from 820 to 1200, so the monitor leaves sideways at
    // the same height.
    EXPECT_EQ(exam::at(monitor(1)), Point(1200, 678));
    const Event probe = exam::picture(r.dump(1), "HartBit_Type_Machin_Use_0.png");
    // After a completed treatment the probe rests at y 103, not at the 153 seen after an early
    // release.
    EXPECT_EQ(exam::at(probe), Point(456, 103));
}

}  // namespace
