/*
 * Drives the simulator with short scripts that send the ScaleMyView command, then reads the
 * scene's scale, anchor, settings and log back from the run's dumps and events. A number n from 0
 * to 100 gives a vertical scale of (n + 1) / 100, reached over half a second with the top edge
 * held in place. Each run starts anew, so the cases share no state but the script prefix that
 * leads to the title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;

// On the title, 1 s after it is built.
const std::string kOnTitle = std::string(simtest::path::kToTitle) + "wait 1\n";

double sceneScaleY(const simtest::Event& root) { return root["sy"].get<double>(); }

TEST(BannerSqueeze, NinetyAtTheBottomSqueezesToPointNineOneFromTheTop) {
    const SimRun r = simtest::run(kOnTitle + "java ScaleMyView 90\nwait 0.25\ndump\nwait 0.25\ndump\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Halfway through the half second the scale is halfway from 1 to 0.91, which is 0.955; the
    // wide tolerance allows for the frame the dump falls on.
    EXPECT_NEAR(sceneScaleY(r.dump(0)), 0.955, 0.005);
    EXPECT_NEAR(sceneScaleY(r.dump(1)), 0.91, 1e-4);
    EXPECT_NEAR(sceneScaleY(r.dump(2)), 0.91, 1e-4);
    EXPECT_EQ(r.dump(2)["sx"], 1.0);
    EXPECT_EQ(r.dump(2)["ax"], 0.5);
    EXPECT_EQ(r.dump(2)["ay"], 1.0);

    // The run holds two writes of this key though only one command is sent, so the new ratio is
    // looked for in the second.
    const auto ratio = r.events("setting", {{"key", "Scale_Ratio"}});
    ASSERT_EQ(ratio.size(), 2u);
    EXPECT_NEAR(ratio[1]["value"].get<double>(), 0.91, 1e-6);
    EXPECT_EQ(r.count("log", {{"text", "ScaleMyView 90"}}), 1u);
}

TEST(BannerSqueeze, NumbersAreAppliedAsGiven) {
    const struct {
        const char* text;
        // Digits are read from the start and what follows them is dropped, so "50abc" counts as 50
        // and gives (50 + 1) / 100 = 0.51.
        double scale;
    } cases[] = {{"100", 1.01}, {"0", 0.01}, {"50abc", 0.51}, {"+75", 0.76}};
    for (const auto& c : cases) {
        const SimRun r = simtest::run(kOnTitle + "java ScaleMyView " + c.text + "\nwait 0.6\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NEAR(sceneScaleY(r.dump()), c.scale, 1e-4) << c.text;
    }
}

TEST(BannerSqueeze, TheSameValueAgainChangesNothing) {
    const SimRun r =
        simtest::run(kOnTitle + "java ScaleMyView 90\nwait 0.6\ndump\njava ScaleMyView 90\nwait 0.6\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Only what happened between the two dumps counts here, which leaves out the first command's
    // own writes.
    const SimRun again = r.betweenDumps(0);
    EXPECT_EQ(again.count("setting"), 0u);
    EXPECT_EQ(again.count("flush"), 0u);
    EXPECT_EQ(r.dump(1)["actions"], 0);
    EXPECT_NEAR(sceneScaleY(r.dump(1)), 0.91, 1e-4);
}

TEST(BannerSqueeze, ANewSceneStartsAtFullSize) {
    // The command comes before the title is reached, so the scene it squeezes is replaced between
    // the two dumps.
    const SimRun r = simtest::run("wait 1\njava ScaleMyView 80\nwait 0.6\ndump\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(sceneScaleY(r.dump(0)), 0.81, 1e-4);
    EXPECT_EQ(r.dump(1)["children"][0]["class"], "HelloWorld");
    EXPECT_EQ(sceneScaleY(r.dump(1)), 1.0);
}

TEST(BannerSqueeze, TextWithoutAPercentageIsLoggedAndIgnored) {
    // A number must come first and lie within 0 to 100; the last text is also too large for a
    // 32-bit integer.
    for (const char* line : {"java ScaleMyView abc", "java ScaleMyView x90", "java ScaleMyView -", "java ScaleMyView",
                             "java ScaleMyView -5", "java ScaleMyView 101", "java ScaleMyView 99999999999"}) {
        const SimRun r = simtest::run(kOnTitle + "dump\n" + line + "\nwait 0.6\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const SimRun after = r.betweenDumps(0);
        EXPECT_EQ(after.count("setting"), 0u) << line;
        ASSERT_EQ(after.count("log"), 1u) << line;
        EXPECT_NE(after.events("log")[0]["text"].get<std::string>().find("ignored"), std::string::npos);
        EXPECT_EQ(r.dump(1)["sy"], 1.0) << line;
        // An accepted number moves the anchor to the top, so a refused one must leave the anchor
        // alone as well as the scale.
        EXPECT_EQ(r.dump(1)["ay"], r.dump(0)["ay"]) << line;
    }
}

// A text of a mebibyte costs a short log line, not a mebibyte of log.
TEST(BannerSqueeze, AHugeTextIsQuotedShort) {
    const SimRun r = simtest::run(kOnTitle + "java ScaleMyView " + std::string(1 << 20, 'x') + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto logs = r.events("log");
    ASSERT_FALSE(logs.empty());
    const std::string text = logs.back()["text"].get<std::string>();
    // The 200 quoted characters plus the fixed wording stay below this bound.
    EXPECT_LT(text.size(), 300u);
    EXPECT_EQ(text.rfind("ScaleMyView ignored: \"xxx", 0), 0u) << text;
    EXPECT_NE(text.find("\" (the first 200 of 1048576 characters) is not a number"), std::string::npos) << text;
}

TEST(BannerSqueeze, ASqueezedSceneTakesTapsWhereItsButtonsShow) {
    // Squeezed to 0.91 about the top, the title's language button (y 400..500) shows at
    // y 456..547; y = 540 lies on it only as shown.
    const std::string onTitle = std::string(simtest::path::kToTitle) + "wait 1\n";
    for (const bool squeezed : {false, true}) {
        // With the top at 1024, a touch at y = 540 maps back to 1024 - 484 / 0.91, about 492,
        // inside the button's 400 to 500; unsqueezed it passes 40 above it.
        const SimRun r = simtest::run(onTitle + (squeezed ? "java ScaleMyView 90\nwait 0.6\n" : "") +
                                      "tap 630 540\nwait 0.1\ndump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(simtest::nodesOfClass(r.dump(), "LanguageSelection").size(), squeezed ? 1u : 0u);
    }
}

}  // namespace
