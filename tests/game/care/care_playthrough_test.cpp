/*
 * Runs the recorded play-through in the simulator and checks its trace, from the entry into the
 * care to the recorded completion. playThrough() sets the level completed beforehand, and the
 * tests then read six dumps by position along with the setting, sound and scene events between
 * them. With 3 completed one write of 4 is expected, with 4 none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "care_script.h"

namespace {

using care_test::Event;
using care_test::SimRun;

// Dumps of the play-through: entered, eyes done, tissue done, cream done, ice bag on the head, end.
constexpr int kEntered = 0, kEyes = 1, kTissue = 2, kCream = 3, kIceBagOn = 4, kEnd = 5;

SimRun playThrough(int completedBefore) { return care_test::run(care_test::playthroughScript(), completedBefore); }

// Gives the time of the first write, or -1 when there is none; a missing write then fails the
// timing check below, as no press can come at -0.9.
double recordedAt(const SimRun& r) {
    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    return writes.empty() ? -1 : writes.front()["t"].get<double>();
}

TEST(CarePlaythrough, AllFiveTreatmentsFillTheBarAndCompleteTheLastPhase) {
    const SimRun r = playThrough(3);
    ASSERT_EQ(r.status, 0) << r.err;
    // The dump constants are positions in this list, so a script with more or fewer dumps must
    // stop here.
    ASSERT_EQ(r.events("dump").size(), 6u);
    const std::vector<std::string> scenes = r.scenes();
    // Guards the unsigned size() - 2 below, which would wrap round with fewer than two scenes.
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "level_screen");
    EXPECT_EQ(scenes.back(), "maternityphase4");

    EXPECT_EQ(care_test::percent(r.dump(kEntered)), 0);
    EXPECT_EQ(care_test::percent(r.dump(kEyes)), 20);
    EXPECT_EQ(care_test::percent(r.dump(kTissue)), 40);
    EXPECT_EQ(care_test::percent(r.dump(kCream)), 60);
    // The thermometer has counted by now, but the ice bag has only arrived: its own 20 comes at
    // its ending.
    EXPECT_EQ(care_test::percent(r.dump(kIceBagOn)), 80);
    EXPECT_EQ(care_test::percent(r.dump(kEnd)), 100);
    EXPECT_TRUE(care_test::shown(care_test::picture(r.dump(kEnd), "v_full.png")));
    // The dropper, tissue and tube are used up; the thermometer and ice bag stay usable.
    EXPECT_EQ(care_test::iconCodes(r.dump(kEnd)), (std::vector<int>{150, 150, 150, 255, 255}));

    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], 4);
    // The flush must carry the same time as the write, so the level is saved at once.
    EXPECT_EQ(r.at(recordedAt(r)).count("flush"), 1u);
}

TEST(CarePlaythrough, TheSettingsBarUnfoldsATenthOfASecondAfterCompletionAndTheMenuButtonPulses) {
    const SimRun r = playThrough(3);
    ASSERT_EQ(r.status, 0) << r.err;
    const double recorded = recordedAt(r);
    const std::vector<double> presses =
        r.betweenDumps(kEntered).times("effect", {{"op", "play"}, {"file", "other button.mp3"}});
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0], recorded + 0.1, 1e-6);

    const Event end = r.dump(kEnd);
    const Event menu = care_test::menuHolding(end, "menu.png");
    EXPECT_EQ(menu["x"].get<double>(), 680.0);
    EXPECT_EQ(menu["y"].get<double>(), 710.0);
    const simtest::Trace button = simtest::nodesWhere(menu, [](const Event& n) { return n["type"] == "MenuItem"; });
    ASSERT_EQ(button.size(), 1u);
    EXPECT_GT(button[0]["actions"].get<int>(), 0) << "the menu button pulses";
}

TEST(CarePlaythrough, ACompletedGameStaysCompleted) {
    const SimRun r = playThrough(4);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(care_test::percent(r.dump(kEnd)), 100);
    EXPECT_EQ(r.count("setting", {{"key", "Completlevel"}}), 0u);
}

}  // namespace
