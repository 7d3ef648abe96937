/*
 * Plays scripts in the simulator up to the phase selection and checks its cards, its sounds, its
 * Java calls and the scenes it leads to. The tests share the script prefixes and the card table
 * below and add a few commands of their own. Progress enters through `--set Completlevel=n` or a
 * settings file. The check-up test also changes and reads the global game state directly, which
 * works because the game runs in this process.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/director.h"
#include "front_end_paths.h"
#include "game/shared/game_state.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;
namespace path = simtest::path;

const std::string kReachPhases = std::string(path::kToTitle) + path::kTitleToMother + path::kMotherToPhase;
// This dump has index 0, so in a longer script betweenDumps(0) is what happened after the
// selection settled.
const std::string kPhasesSettled = kReachPhases + path::kPhaseSettled + "dump\n";

// `point` is pasted as it stands behind `tap `. `scene` is compared with the scene event, the
// dumped node's class and the end of the screen report.
struct PhaseCard {
    const char* picture;  // with the first mother
    const char* point;
    const char* scene;
};

// In the order of unlocking: the card at index i opens once i phases are completed, and
// cardOpacities returns its values in this order.
const PhaseCard kPhaseCards[] = {
    {"for_level_Phase_1.png", "221 697", "level_1"},
    {"for_level_Phase_2.png", "590 697", "New_Phase2"},
    {"Baby1_level3.png", "221 400", "level_3"},
    {"Baby1_level4.png", "590 400", "maternityphase4"},
};

// A picture that is missing or shown by several nodes gives -1, which no expected list contains,
// so the comparison fails instead of reading a wrong node.
std::vector<int> cardOpacities(const simtest::Event& root) {
    std::vector<int> out;
    for (const PhaseCard& card : kPhaseCards) {
        const auto nodes = simtest::nodesShowing(root, card.picture);
        out.push_back(nodes.size() == 1 ? nodes[0]["opacity"].get<int>() : -1);
    }
    return out;
}

TEST(PhaseSelection, CompletedPhasesUnlockTheNextCard) {
    // 255 is an open card and 150 a locked one: with 1 completed, cards 0 and 1 are open. From 3
    // on nothing is left to unlock.
    const struct {
        int completed;
        std::vector<int> opacities;
    } cases[] = {
        {0, {255, 150, 150, 150}},
        {1, {255, 255, 150, 150}},
        {2, {255, 255, 255, 150}},
        {3, {255, 255, 255, 255}},
        {4, {255, 255, 255, 255}},
        // A damaged value is brought into 0..4: below, the first card still opens.
        {-1, {255, 150, 150, 150}},
        {std::numeric_limits<int>::min(), {255, 150, 150, 150}},
        {99, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        const SimRun r = simtest::run(kPhasesSettled, {"--set", "Completlevel=" + std::to_string(c.completed)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(cardOpacities(r.dump()), c.opacities) << "Completlevel " << c.completed;
    }
}

// Runs all 16 pairs afresh. With 1 completed, taps on cards 0 and 1 change the scene, those on 2
// and 3 leave the selection up.
TEST(PhaseSelection, OnlyUnlockedCardsStartTheirPhase) {
    for (int completed = 0; completed <= 3; ++completed) {
        for (int card = 0; card < 4; ++card) {
            const SimRun r = simtest::run(kPhasesSettled + "tap " + kPhaseCards[card].point + "\nwait 0.1\n",
                                          {"--set", "Completlevel=" + std::to_string(completed)});
            ASSERT_EQ(r.status, 0) << r.err;
            // Leaves out the sounds and music stops on the way here, so the checks below concern
            // the tap alone.
            const SimRun tap = r.betweenDumps(0);
            if (card <= completed) {
                EXPECT_EQ(r.scenes().back(), kPhaseCards[card].scene);
                EXPECT_EQ(tap.effects(), (std::vector<std::string>{"pick button.mp3", "ribbon tap.mp3"}));
                EXPECT_EQ(tap.count("music", {{"op", "stop"}}), 1u);
            } else {
                EXPECT_EQ(r.scenes().back(), "level_screen") << "card " << card + 1 << " at " << completed;
                EXPECT_TRUE(tap.effects().empty());
            }
        }
    }
}

TEST(PhaseSelection, StoredProgressSurvivesARestart) {
    const std::string settings = simtest::freshSettingsFile();
    const SimRun first = simtest::run(kPhasesSettled, {"--settings", settings, "--set", "Completlevel=1"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(cardOpacities(first.dump()), (std::vector<int>{255, 255, 150, 150}));

    // No --set here: the 1 has to come from the file the first run wrote. The tap is on the second
    // card, which is locked at 0.
    const SimRun second = simtest::run(kPhasesSettled + "tap 590 697\nwait 0.1\n", {"--settings", settings});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(cardOpacities(second.dump()), (std::vector<int>{255, 255, 150, 150}));
    EXPECT_EQ(second.scenes().back(), "New_Phase2");
}

// Leaves the check-up variables as a half-done check-up would, whenever the script says
// `java spoil_checkup`.
void spoilCheckup() {
    using game::ProgressToken;
    game::CheckupProgress& p = game::gameState.checkup;
    p.first = p.second = p.third = p.forth = p.fifth = true;
    p.l1_t1 = p.l1_t3 = p.l1_t5 = ProgressToken::Counted;
    p.for_l1 = ProgressToken::Counted;
    p.for_l2 = ProgressToken::ScanCounted;
    p.l1_t2 = true;
    p.for_inj = game::InjectionState::SampleTaken;
    p.for_sono = true;
    p.pop = game::GelOnBelly::Scanned;
    p.s1 = false;
}

// Compares every field spoilCheckup changes; a field added there needs its reset value here, or
// its reset goes unchecked. Some tokens return to Ready, others to Unset, and the last flag
// returns to true, which is why the spoiler sets it to false.
bool checkupIsReset() {
    using game::ProgressToken;
    const game::CheckupProgress& p = game::gameState.checkup;
    return !p.first && !p.second && !p.third && !p.forth && !p.fifth && p.l1_t1 == ProgressToken::Ready &&
           p.l1_t3 == ProgressToken::Ready && p.l1_t5 == ProgressToken::Ready && p.for_l1 == ProgressToken::Unset &&
           p.for_l2 == ProgressToken::Unset && !p.l1_t2 && p.for_inj == game::InjectionState::Usable && !p.for_sono &&
           p.pop == game::GelOnBelly::None && p.s1;
}

host::GameEntry entryWithSpoiler() {
    host::GameEntry entry = simtest::gameEntry();
    // Takes the place of the normal start function, so it has to call game::nativeInit itself
    // besides adding the method the scripts call.
    entry.nativeInit = [](int w, int h) {
        game::nativeInit(w, h);
        engine::Director::instance().java().registerNative("spoil_checkup",
                                                           [](const std::optional<std::string>&) { spoilCheckup(); });
    };
    return entry;
}

TEST(PhaseSelection, EveryBuildResetsTheCheckup) {
    // Both walks spoil the state before a build: one ahead of the first, the other in a phase
    // scene ahead of the rebuild.
    const std::vector<std::string> walks = {
        // From the mother selection.
        std::string(path::kToTitle) + "java spoil_checkup\n" + path::kTitleToMother + path::kMotherToPhase,
        // Back from a phase scene.
        kPhasesSettled + "tap 221 697\nwait 0.5\njava spoil_checkup\nback\nwait 0.1\n",
    };
    for (const std::string& walk : walks) {
        const SimRun r = simtest::run(walk, {}, entryWithSpoiler());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.scenes().back(), "level_screen");
        EXPECT_TRUE(checkupIsReset());
    }
    // The counter-check: spoiled after the build with no other build following, the state has to
    // stay spoiled. Otherwise the expectation above would pass even if the spoiler did nothing.
    const SimRun spoiledOnly = simtest::run(kPhasesSettled + "java spoil_checkup\nwait 0.1\n", {}, entryWithSpoiler());
    ASSERT_EQ(spoiledOnly.status, 0) << spoiledOnly.err;
    EXPECT_FALSE(checkupIsReset()) << "the spoiler works";
}

TEST(PhaseSelection, EveryBuildRequestsOneFullScreenAd) {
    const SimRun r = simtest::run(kPhasesSettled + "tap 221 697\nwait 0.5\nback\n" + path::kPhaseSettled +
                                  "back\nwait 0.5\n" + path::kMotherToPhase + "wait 0.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.count("scene", {{"name", "level_screen"}}), 3u);
    EXPECT_EQ(r.count("java", {{"method", "showInterstitialAd"}}), 3u);
    // The total of 3 would also fit two requests in one build and none in another, so each build's
    // own stretch of the trace is counted.
    for (double built : r.times("scene", {{"name", "level_screen"}}))
        EXPECT_EQ(r.buildOf(built).count("java", {{"method", "showInterstitialAd"}}), 1u) << built;
}

TEST(PhaseSelection, BackButtonAndBackKeyLeadToTheMotherSelection) {
    const SimRun button = simtest::run(kPhasesSettled + "tap " + path::kSelectionBackButton + "\nwait 0.1\n");
    ASSERT_EQ(button.status, 0) << button.err;
    EXPECT_EQ(button.scenes().back(), "phase");
    EXPECT_EQ(button.betweenDumps(0).effects().front(), "other button.mp3");

    const SimRun key = simtest::run(kPhasesSettled + "back\nwait 0.1\nback\nwait 0.1\n");
    ASSERT_EQ(key.status, 0) << key.err;
    const std::vector<std::string> scenes = key.scenes();
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"level_screen", "phase", "HelloWorld"}));
}

TEST(PhaseSelection, PhaseScenesReportThemselvesAndGoBackWithTheBackKey) {
    for (const PhaseCard& card : kPhaseCards) {
        // 4 completed opens every card. The second dump is taken while the phase scene is up,
        // before the back key leaves it.
        const SimRun r = simtest::run(kPhasesSettled + "tap " + card.point + "\nwait 0.5\ndump\nback\nwait 0.1\n",
                                      {"--set", "Completlevel=4"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> scenes = r.scenes();
        ASSERT_GE(scenes.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(scenes.end() - 2, scenes.end()),
                  (std::vector<std::string>{card.scene, "level_screen"}));
        EXPECT_EQ(r.count("java", {{"method", "sendScreen"}, {"arg", std::string("Crestvale_") + card.scene}}), 1u);
        EXPECT_EQ(simtest::nodesOfClass(r.dump(1), card.scene).size(), 1u);
    }
}

TEST(PhaseSelection, BuildStepsReachTheJavaSideAndTheMusic) {
    const SimRun r = simtest::run(kPhasesSettled);
    ASSERT_EQ(r.status, 0) << r.err;
    // A scheduled step builds the selection on this path, so the build's events carry the same
    // time as its scene event and one frame holds them all.
    const SimRun build = r.at(r.times("scene", {{"name", "level_screen"}}).at(0));
    // The mother selection's hand-over sound shares the frame.
    EXPECT_EQ(build.javaMethods(),
              (std::vector<std::string>{"mainScreenFalse", "showMore", "showInterstitialAd", "sendScreen"}));
    EXPECT_EQ(build.count("music", {{"op", "play"}, {"file", "MAIN SCREEN.mp3"}, {"loop", false}}), 1u);
    EXPECT_EQ(build.count("music_volume", {{"value", 0.3}}), 1u);
}

}  // namespace
