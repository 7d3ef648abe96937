/*
 * Plays the mother selection in the simulator, from the cards flying in to the hand-over to the
 * phase selection or the way back to the title. The scripts tap at fixed points and times, and the
 * tests read the dumped nodes and the traced scenes, sounds and Java calls. Timing carries much of
 * the meaning: a choice celebrates for 2.0 s before the next screen, so waits of 2.1 s after a tap
 * end just past the hand-over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;
namespace path = simtest::path;

// The mother selection with its cards at rest, and a dump of it.
const std::string kMotherSettled = std::string(path::kToTitle) + path::kTitleToMother + "wait 2.5\ndump\n";

// Ties a tap on one mother to the pictures expected on the next screen.
struct CardCase {
    const char* point;
    // The delivery and new-born care cards that the phase selection then shows.
    const char* deliveryCard;
    const char* careCard;
};

TEST(MotherSelection, TheChosenMotherDecidesThePhaseCards) {
    // The picture names follow no single pattern, as Baby2_level_4.png and phase-3_new.png show,
    // so they are spelled out instead of being built from a number.
    const CardCase cases[] = {
        {"221 697", "Baby1_level3.png", "Baby1_level4.png"},
        {"590 697", "Baby2_level3.png", "Baby2_level_4.png"},
        {"221 400", "Baby3_level3.png", "Baby3_level4.png"},
        {"590 400", "phase-3_new.png", "phase-4.png"},
    };
    for (const CardCase& c : cases) {
        const SimRun r =
            simtest::run(kMotherSettled + "tap " + c.point + "\nwait 2.1\n" + path::kPhaseSettled + "dump\n");
        ASSERT_EQ(r.status, 0) << r.err;
        // Checked before the pictures, so that a failed hand-over is reported as such.
        EXPECT_EQ(r.scenes().back(), "level_screen") << c.point;
        EXPECT_EQ(simtest::nodesShowing(r.dump(), c.deliveryCard).size(), 1u) << c.point;
        EXPECT_EQ(simtest::nodesShowing(r.dump(), c.careCard).size(), 1u) << c.point;
    }
}

TEST(MotherSelection, AChoiceCelebratesForTwoSecondsWithEverythingElseDimmed) {
    // Dump 1 falls in the middle of the celebration, 1 s after the tap; the further 1.1 s carry
    // the run past the hand-over at 2.0 s.
    const SimRun r = simtest::run(kMotherSettled + "tap 590 400\nwait 1\ndump\nwait 1.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const SimRun choice = r.betweenDumps(0, 1);
    EXPECT_EQ(choice.effects(), (std::vector<std::string>{"pick button.mp3", "ribbon tap.mp3"}));
    ASSERT_FALSE(choice.events("effect").empty());
    // The first sound after the dump is the button click, so its time stands for the moment of the
    // tap.
    const double tappedAt = choice.events("effect")[0]["t"].get<double>();
    const auto handOver = r.times("scene", {{"name", "level_screen"}});
    ASSERT_EQ(handOver.size(), 1u);
    EXPECT_NEAR(handOver[0], tappedAt + 2.0, 1e-3);
    // The ribbon sound is heard again at the moment of the hand-over, besides the one right after
    // the tap.
    EXPECT_EQ(r.at(handOver[0]).effects(), std::vector<std::string>{"ribbon tap.mp3"});

    const simtest::Event chosen = simtest::nodesShowing(r.dump(1), "character-4-new.png").at(0);
    // The chosen card keeps full opacity and is raised and enlarged to 1.2, while the others and
    // both buttons drop to 150.
    EXPECT_EQ(chosen["opacity"], 255);
    EXPECT_EQ(chosen["z"], 55);
    EXPECT_NEAR(chosen["sx"].get<double>(), 1.2, 1e-3);
    for (const char* dimmed :
         {"character-1_new.png", "character-2.png", "Character-3 New.png", "back.png", "multy.png"})
        EXPECT_EQ(simtest::nodesShowing(r.dump(1), dimmed).at(0)["opacity"], 150) << dimmed;
}

TEST(MotherSelection, TouchIsOffAfterAChoice) {
    const SimRun r =
        simtest::run(kMotherSettled + "tap 221 697\nwait 0.5\ntap 590 697\ntap " + path::kSelectionBackButton +
                     "\ntap " + path::kSelectionLanguageButton + "\nwait 1.6\n" + path::kPhaseSettled + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes().back(), "level_screen");
    // The single entry is the title from the launch; a back button that worked would have added a
    // second.
    EXPECT_EQ(r.count("scene", {{"name", "HelloWorld"}}), 1u);
    EXPECT_EQ(r.betweenDumps(0, 1).count("effect", {{"op", "play"}, {"file", "pick button.mp3"}}), 1u);
    EXPECT_TRUE(simtest::nodesOfClass(r.dump(), "LanguageSelection").empty());
    // The card of mother 1 proves that the later tap on mother 2 did not replace the choice.
    EXPECT_EQ(simtest::nodesShowing(r.dump(), "Baby1_level3.png").size(), 1u);
}

TEST(MotherSelection, BackKeyDuringTheCelebrationReturnsToTheTitleForGood) {
    // The back key comes 1 s before the hand-over is due, and the 3 s that follow outlast it.
    const SimRun r = simtest::run(kMotherSettled + "tap 221 697\nwait 1\nback\nwait 3\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // No level_screen at the end: leaving the screen also drops the pending hand-over.
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"SplashScreen", "HelloWorld", "phase", "HelloWorld"}));
}

TEST(MotherSelection, BackButtonAndBackKeyLeadToTheTitle) {
    // Runs the same checks for both ways out.
    for (const std::string& leave : {std::string("tap ") + path::kSelectionBackButton + "\n", std::string("back\n")}) {
        const SimRun r = simtest::run(kMotherSettled + leave + "wait 0.1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.scenes().back(), "HelloWorld") << leave;
        EXPECT_EQ(r.count("scene", {{"name", "level_screen"}}), 0u) << leave;
    }
    const SimRun button = simtest::run(kMotherSettled + "tap " + path::kSelectionBackButton + "\nwait 0.1\n");
    // The button makes its own sound, which has to be the first one after the dump.
    EXPECT_EQ(button.betweenDumps(0).effects().front(), "other button.mp3");
}

TEST(MotherSelection, ACardInFlightIsTakenWhereItIsNow) {
    // Card 1 rises from far below for 1.0 s after 1.2 s: half-way, at 1.7 s, it is near y = -950,
    // so its rest point does not hit it yet; at 2.3 s it has arrived.
    const std::string reach = std::string(path::kToTitle) + path::kTitleToMother;
    const SimRun early = simtest::run(reach + "wait 1.7\ntap 221 697\nwait 0.1\n");
    ASSERT_EQ(early.status, 0) << early.err;
    // The ribbon sound is the sign that a card was chosen; the same tap 0.6 s later does produce
    // it.
    EXPECT_EQ(early.count("effect", {{"op", "play"}, {"file", "ribbon tap.mp3"}}), 0u);
    const SimRun late = simtest::run(reach + "wait 2.3\ntap 221 697\nwait 0.1\n");
    ASSERT_EQ(late.status, 0) << late.err;
    EXPECT_EQ(late.count("effect", {{"op", "play"}, {"file", "ribbon tap.mp3"}}), 1u);
}

TEST(MotherSelection, TheFirstCardUnderThePointWins) {
    // 2.15 s after the build card 2, flying in from the left, overlaps card 1 rising from below.
    const SimRun r = simtest::run(std::string(path::kToTitle) + path::kTitleToMother +
                                  "wait 2.15\ndump\ntap 320 610\nwait 2.1\n" + path::kPhaseSettled + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* card : {"character-1_new.png", "character-2.png"}) {
        // Makes sure the tap point really lies inside both cards at that moment. Otherwise the
        // test could pass with just one card under the finger and say nothing about which wins.
        const simtest::Event box = simtest::nodesShowing(r.dump(0), card).at(0)["box"];
        const double x = box[0], y = box[1], w = box[2], h = box[3];
        ASSERT_TRUE(x <= 320 && 320 <= x + w && y <= 610 && 610 <= y + h) << card << " " << box;
    }
    // Card 1 wins over card 2, so the pictures of mother 1 appear.
    EXPECT_EQ(simtest::nodesShowing(r.dump(1), "Baby1_level3.png").size(), 1u);
}

TEST(MotherSelection, BuildTellsTheJavaSideAndStartsTheMusicOnce) {
    const SimRun r = simtest::run(kMotherSettled);
    ASSERT_EQ(r.status, 0) << r.err;
    // Narrows the trace to the building of this screen, so calls from the splash and the title do
    // not add to the counts.
    const SimRun build = r.buildOf(r.times("scene", {{"name", "phase"}}).at(0));
    EXPECT_EQ(build.count("java", {{"method", "sendScreen"}, {"arg", "Crestvale_phase"}}), 1u);
    EXPECT_EQ(build.count("java", {{"method", "mainScreenFalse"}}), 1u);
    EXPECT_EQ(build.count("java", {{"method", "showMore"}}), 1u);
    // The music is asked for once and without looping; the volume of 0.3 is set in the same build.
    EXPECT_EQ(build.count("music", {{"op", "play"}, {"file", "MAIN SCREEN.mp3"}, {"loop", false}}), 1u);
    EXPECT_EQ(build.count("music_volume", {{"value", 0.3}}), 1u);
}

}  // namespace
