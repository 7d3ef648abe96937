/*
 * Plays scripts in the simulator to check the language overlay over three different screens. Each
 * host in the table supplies the script that reaches its screen, the points to tap and the Java
 * calls expected there; each test runs once per host. openThen() opens the overlay and appends the
 * test's own steps, and the assertions compare the node dumps and the events recorded between
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;
namespace path = simtest::path;
using Strings = std::vector<std::string>;

// A screen that opens the overlay, and points where the screen itself would react that no
// button of the overlay covers.
struct OverlayHost {
    const char* screen;
    std::string reach;
    std::string languageButton;
    // A point on the screen's language button that the overlay's own buttons leave free. On the
    // title this differs from the usual point, 675 480 instead of 630 450; on the two selection
    // screens the usual point serves.
    std::string languageButtonBesideTheOverlayButtons;
    std::string reactivePoint;
    // Closing by button and by back key are listed apart because they differ: on the selection
    // screens the button sends mainScreenFalse before showMore, the back key only showMore. On the
    // title both ways send the same two calls.
    Strings javaOnClose;
    Strings javaOnBackKey;
};

// gtest finds this overload through the parameter's type and prints the screen's name in its
// messages instead of the bytes of the struct.
void PrintTo(const OverlayHost& host, std::ostream* os) { *os << host.screen; }

// The path pieces are plain character pointers, so each sum starts with a std::string to make +
// join text.
const OverlayHost kHosts[] = {
    {"HelloWorld",
     std::string(path::kToTitle) + "wait 4\n",
     path::kTitleLanguageButton,
     "675 480",
     "480 320",
     {"mainScreenTrue", "showMore"},
     {"mainScreenTrue", "showMore"}},
    {"phase",
     std::string(path::kToTitle) + path::kTitleToMother + "wait 2.5\n",
     path::kSelectionLanguageButton,
     path::kSelectionLanguageButton,
     "221 655",
     {"mainScreenFalse", "showMore"},
     {"showMore"}},
    {"level_screen",
     std::string(path::kToTitle) + path::kTitleToMother + path::kMotherToPhase + path::kPhaseSettled,
     path::kSelectionLanguageButton,
     path::kSelectionLanguageButton,
     "221 655",
     {"mainScreenFalse", "showMore"},
     {"showMore"}},
};

// Dump 0 shows the screen just before the overlay opens, dump 1 the open overlay; the
// script after opening adds its own.
class LanguageOverlay : public testing::TestWithParam<OverlayHost> {
protected:
    // Dumps 0 and 1 are taken here, so the first dump in `afterOpening` is number 2. `args` go to
    // the simulator unchanged.
    static SimRun openThen(const std::string& afterOpening, const std::vector<std::string>& args = {}) {
        const OverlayHost& host = GetParam();
        return simtest::run(host.reach + "dump\ntap " + host.languageButton + "\nwait 0.2\ndump\n" + afterOpening,
                            args);
    }
    static simtest::Trace overlays(const simtest::Event& root) {
        return simtest::nodesOfClass(root, "LanguageSelection");
    }
    // An overlay closed by its button stays in the node tree away from the origin, so being
    // present does not mean being open; the position tells the two apart.
    static bool onScreen(const simtest::Event& overlay) { return overlay["x"] == 0.0 && overlay["y"] == 0.0; }
};

TEST_P(LanguageOverlay, OpensOnTopOfTheScreen) {
    const SimRun r = openThen("");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(overlays(r.dump(0)).empty());
    const auto open = overlays(r.dump(1));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(onScreen(open[0]));
    EXPECT_GE(open[0]["z"].get<int>(), 10000);

    const SimRun opening = r.betweenDumps(0, 1);
    EXPECT_EQ(opening.count("effect", {{"op", "play"}, {"file", "pick button.mp3"}}), 1u);
    const Strings calls = opening.javaMethods();
    // Stops the test here when there are fewer than two calls, since end() - 2 would then lie
    // before the start of the list. Only the last two are compared, so other calls may come before
    // them.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Strings(calls.end() - 2, calls.end()), (Strings{"mainScreenFalse", "hideMore"}));
}

TEST_P(LanguageOverlay, CloseButtonParksItAndTheLanguageButtonOpensANewOne) {
    const SimRun r = openThen("tap 675 850\nwait 0.2\ndump\ntap " + GetParam().languageButton + "\nwait 0.2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes().back(), GetParam().screen);

    const auto closed = overlays(r.dump(2));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_FALSE(onScreen(closed[0]));
    const Strings closeCalls = r.betweenDumps(1, 2).javaMethods();
    EXPECT_EQ(closeCalls, GetParam().javaOnClose);

    const auto reopened = overlays(r.dump(3));
    // The parked overlay is still there beside the new one. Adding the two results checks that
    // exactly one is on screen, whichever comes first in the tree.
    ASSERT_EQ(reopened.size(), 2u);
    EXPECT_EQ(int(onScreen(reopened[0])) + int(onScreen(reopened[1])), 1);
}

TEST_P(LanguageOverlay, PickingALanguageSavesItAndRestartsTheTitle) {
    // Both runs below share this file, which is how the second one can find the choice made in the
    // first.
    const std::string settings = simtest::freshSettingsFile();
    const SimRun r = openThen("tap 380 240\nwait 0.5\ndump\n", {"--settings", settings, "--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes().back(), "HelloWorld");
    EXPECT_EQ(r.count("setting", {{"key", "IsLocalAppLanguage"}, {"value", true}}), 1u);
    EXPECT_EQ(r.count("setting", {{"key", "MyMultiLanguageID"}, {"value", 10}}), 1u);
    // The choice is flushed before the flag that makes it count, so a kill between the two
    // leaves the language as it was.
    Strings writes;
    // Keeps flushes and settings in the order they happened, leaving out the two banner settings.
    for (const auto& e : r.trace)
        if (e["ev"] == "flush" ||
            (e["ev"] == "setting" && e["key"] != "Scale_Ratio" && e["key"] != "Ad_Gravity_Bottom"))
            writes.push_back(e["ev"] == "flush" ? "flush" : e["key"].get<std::string>());
    // Flushes from before the pick are cut off here. If the key was never written, `pick` is the
    // end, the list is empty and the comparison fails.
    const auto pick = std::find(writes.begin(), writes.end(), "MyMultiLanguageID");
    EXPECT_EQ(Strings(pick, writes.end()), (Strings{"MyMultiLanguageID", "flush", "IsLocalAppLanguage", "flush"}));
    // The launch sends call_multilang too, so the pick's call is the last one. In the second run
    // below, the launch's call is the first.
    EXPECT_EQ(r.events("java", {{"method", "call_multilang"}}).back()["arg"], "10");
    // The device language is zh, which alone would give Chinese.png, so this picture shows that
    // the pick took effect.
    EXPECT_EQ(simtest::nodesShowing(r.dump(2), "Crestvale.png").size(), 1u);
    EXPECT_EQ(simtest::nodesShowing(r.dump(2), "Chinese.png").size(), 0u);

    // The choice outlives a cold start on the same device.
    const SimRun again =
        simtest::run(std::string(path::kToTitle) + "wait 0.1\ndump\n", {"--settings", settings, "--lang", "zh"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.events("java", {{"method", "call_multilang"}}).front()["arg"], "10");
    EXPECT_EQ(simtest::nodesShowing(again.dump(), "Crestvale.png").size(), 1u);
}

TEST_P(LanguageOverlay, BackKeyRemovesItAndKeepsTheScreen) {
    const SimRun r = openThen("back\nwait 0.2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(overlays(r.dump(2)).empty());
    EXPECT_EQ(r.scenes().back(), GetParam().screen);
    EXPECT_EQ(r.betweenDumps(1).javaMethods(), GetParam().javaOnBackKey);
}

TEST_P(LanguageOverlay, ShieldsTheScreenBelowAndOpensNoSecondOverlay) {
    // Three taps in one run: a point where the screen below would react, a point near the corner,
    // and the language button where no overlay button covers it. A tap that got through would show
    // up below as a scene change, an effect, a Java call or a second overlay.
    const SimRun r = openThen("tap " + GetParam().reactivePoint + "\nwait 0.2\ntap 40 40\nwait 0.2\ntap " +
                              GetParam().languageButtonBesideTheOverlayButtons + "\nwait 0.2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto open = overlays(r.dump(2));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(onScreen(open[0]));
    const SimRun meanwhile = r.betweenDumps(1);
    EXPECT_EQ(meanwhile.count("scene"), 0u);
    EXPECT_TRUE(meanwhile.effects().empty());
    EXPECT_TRUE(meanwhile.javaMethods().empty());
}

INSTANTIATE_TEST_SUITE_P(FromEachScreen, LanguageOverlay, testing::ValuesIn(kHosts),
                         [](const testing::TestParamInfo<OverlayHost>& info) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and needs them to be unique, which holds for the three screen
                             // names.
                             return std::string(info.param.screen);
                         });

}  // namespace
