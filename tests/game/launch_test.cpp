/*
 * Launches the game in the simulator with chosen device languages, stored settings and missing
 * Java methods, and checks the trace it leaves. The runs are cold starts that go no further than
 * the front end. One test starts twice on the same settings file to see what the second launch
 * does with values left by the first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;

// The title pictures that can appear; the launch test looks for each of them, so a second one
// showing beside the right one is caught too.
constexpr std::array<const char*, 11> kTitlePictures = {"Chinese.png", "French.png", "German.png",   "Spanish.png",
                                                        "Russian.png", "Korian.png", "Japanese.png", "Dutch.png",
                                                        "Arabic.png",  "Hindi.png",  "Crestvale.png"};

TEST(Launch, LanguageGoesToTheJavaSideAndPicksTheTitlePicture) {
    // The device's number and the stored choice count differently: the device's ru gives 41 and a
    // stored 4 gives the same Russian title. A language can have its own number without its own
    // picture, as with it: 25 goes to Java while the title is Crestvale.png. sw ends up with the
    // number and picture of en.
    const struct {
        const char* lang;
        std::vector<std::string> settings;
        const char* languageAtLaunch;
        const char* title;
    } cases[] = {
        {"it", {}, "25", "Crestvale.png"},
        {"sw", {}, "13", "Crestvale.png"},
        {"en", {}, "13", "Crestvale.png"},
        {"hi", {}, "21", "Hindi.png"},
        {"de", {}, "10", "German.png"},
        {"zh", {}, "54", "Chinese.png"},
        // A stored choice wins over the device; without the flag the stored number is ignored.
        {"zh", {"IsLocalAppLanguage=true", "MyMultiLanguageID=4"}, "4", "Russian.png"},
        {"ru", {"IsLocalAppLanguage=false", "MyMultiLanguageID=1"}, "41", "Russian.png"},
        // A picked Chinese is a choice of 0; a flag without any choice (a torn pick) is none.
        {"de", {"IsLocalAppLanguage=true", "MyMultiLanguageID=0"}, "0", "Chinese.png"},
        {"de", {"IsLocalAppLanguage=true"}, "10", "German.png"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--lang", c.lang};
        // Each stored setting needs its own --set in front of it, so the two are added as a pair.
        for (const std::string& s : c.settings) args.insert(args.end(), {"--set", s});
        const SimRun r = simtest::run(std::string(simtest::path::kToTitle) + "wait 0.1\ndump\n", args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto calls = r.events("java", {{"method", "call_multilang"}});
        // Must hold before calls[0] is read, and also shows that the language is sent once per
        // launch.
        ASSERT_EQ(calls.size(), 1u) << c.lang;
        // Time 0 means that the call is made at launch, not when the title appears 2 s later.
        EXPECT_EQ(calls[0]["t"], 0.0);
        EXPECT_EQ(calls[0]["arg"], c.languageAtLaunch) << c.lang;
        for (const char* picture : kTitlePictures)
            EXPECT_EQ(simtest::nodesShowing(r.dump(), picture).size(), std::string(picture) == c.title ? 1u : 0u)
                << c.lang << " " << picture;
    }
}

TEST(Launch, ResetsTheBannerSettingsAtEveryColdStart) {
    const std::string settings = simtest::freshSettingsFile();
    // Leaves the file with a changed ratio: the launch writes Scale_Ratio once and ScaleMyView
    // writes it again, hence the count of 2 below.
    const SimRun first = simtest::run("wait 2.5\njava ScaleMyView 90\nwait 1\n",
                                      {"--settings", settings, "--set", "Ad_Gravity_Bottom=false"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(first.count("setting", {{"key", "Scale_Ratio"}}), 2u);

    // Ends after 1 s, while the splash is still up, so the writes and flushes counted below belong
    // to the launch.
    const SimRun second = simtest::run("wait 1\n", {"--settings", settings});
    ASSERT_EQ(second.status, 0) << second.err;
    const auto written = second.events("setting");
    ASSERT_GE(written.size(), 2u);
    // The two resets are the first settings written, in this order, whatever the earlier run left
    // in the file.
    EXPECT_EQ(written[0]["key"], "Scale_Ratio");
    EXPECT_EQ(written[0]["value"], 1.0);
    EXPECT_EQ(written[1]["key"], "Ad_Gravity_Bottom");
    EXPECT_EQ(written[1]["value"], true);
    EXPECT_EQ(second.count("flush"), 2u);
}

TEST(Launch, MissingJavaMethodsAreSkippedAndTheGameGoesOn) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) + simtest::path::kTitleToMother + "wait 0.1\n",
                                  {"--missing-java", "sendScreen,setTrackerWithTrackingId,mainScreenTrue,showMore"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The walk passes three screens but only two report themselves, as the splash sends no name;
    // hence two sendScreen lines below.
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashScreen", "HelloWorld", "phase"}));
    // One analytics line per screen that reports itself, and one for the tracker.
    EXPECT_EQ(r.count("log", {{"tag", "GoogleAnalyticsJni"}, {"text", "Failed to find static method of sendScreen"}}),
              2u);
    EXPECT_EQ(r.count("log", {{"tag", "GoogleAnalyticsJni"},
                              {"text", "Failed to find static method of setTrackerWithTrackingId"}}),
              1u);
    // Missing activity methods are skipped without a word.
    EXPECT_EQ(r.count("log", {{"tag", "GoogleAnalyticsJni"}}), 3u);
    // A skipped call still appears in the trace, marked as skipped, which shows that the game did
    // try it.
    EXPECT_GE(r.count("java", {{"method", "mainScreenTrue"}, {"skipped", true}}), 1u);
}

TEST(Launch, ScreensReportTheirAnalyticsNames) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) + simtest::path::kTitleToMother +
                                  simtest::path::kMotherToPhase + "wait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& e : r.events("java", {{"method", "sendScreen"}})) names.push_back(e["arg"].get<std::string>());
    // Compares the whole list, so a missing, repeated or reordered report fails, as would one from
    // the splash screen.
    EXPECT_EQ(names, (std::vector<std::string>{"Crestvale_HelloWorld", "Crestvale_phase", "Crestvale_level_screen"}));
}

}  // namespace
