/*
 * Checks when the splash scene hands over to the title, what it shows, and what it asks of the
 * Java side at its start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_harness.h"

namespace {

TEST(SplashScreen, HandsOverAfterTwoSecondsOfForegroundTime) {
    const struct {
        const char* what;
        const char* script;
        double titleAt;
    } cases[] = {
        {"untouched", "wait 2.5\n", 2.0},
        {"tapped", "wait 0.5\ntap 384 512\nwait 0.5\ntap 10 10\nwait 1.5\n", 2.0},
        // Background at 0.5 s for a second: the timer stands still meanwhile.
        {"backgrounded", "wait 0.5\nbackground\nwait 1\nforeground\nwait 2.5\n", 3.0},
    };
    for (const auto& c : cases) {
        const simtest::SimRun r = simtest::run(c.script);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashScreen", "HelloWorld"})) << c.what;
        // In the background case 0.5 s before and 1.5 s after make up the 2 s, and the second
        // between them is added: 3.0. Comparing the whole list also demands a single title scene.
        EXPECT_EQ(r.times("scene", {{"name", "HelloWorld"}}), std::vector<double>{c.titleAt}) << c.what;
    }
}

TEST(SplashScreen, ShowsItsPictureAndKeepsThePromotionHidden) {
    const simtest::SimRun r = simtest::run("wait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto splash = simtest::nodesShowing(r.dump(), "Splash_ipad_Potrait@Normal.png");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_EQ(splash[0]["world"], (simtest::Event{384.0, 512.0}));
    // `t` is matched like any other field, so both calls must come at the very start.
    EXPECT_EQ(r.count("java", {{"method", "mainScreenFalse"}, {"t", 0.0}}), 1u);
    EXPECT_EQ(r.count("java", {{"method", "hideMore"}, {"t", 0.0}}), 1u);
}

}  // namespace
