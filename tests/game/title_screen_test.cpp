#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace {

using simtest::SimRun;

// The title is built at 2.0 s; its picture has landed and settled by 4.0 s.
const std::string kTitleSettled = std::string(simtest::path::kToTitle) + "wait 2.5\n";

simtest::Event titlePicture(const simtest::Event& root) {
    const auto nodes = simtest::nodesShowing(root, "Crestvale.png");
    return nodes.empty() ? simtest::Event() : nodes.front();
}

// The sound button's pictures that are visible.
std::vector<std::string> soundSwitchShows(const simtest::Event& root) {
    std::vector<std::string> out;
    for (const auto& n : simtest::nodesWhere(root, [](const simtest::Event& n) {
             return n["visible"] == true && (n["picture"] == "sound-on.png" || n["picture"] == "sound-off.png");
         }))
        out.push_back(n["picture"].get<std::string>());
    return out;
}

TEST(TitleScreen, PlaysMusicAndJingleHalfASecondAfterItIsBuilt) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) + "wait 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.times("effect", {{"op", "play"}, {"file", "Crestvale.mp3"}}), std::vector<double>{2.5});
    EXPECT_EQ(r.count("music", {{"op", "play"}, {"file", "MAIN SCREEN.mp3"}, {"loop", true}}), 3u);
    EXPECT_EQ(r.count("music_volume", {{"value", 0.3}}), 1u);
    EXPECT_EQ(r.count("java", {{"method", "mainScreenTrue"}}), 1u);
    EXPECT_EQ(r.count("java", {{"method", "showMore"}}), 1u);
}

TEST(TitleScreen, JinglePlaysOncePerTwoAndAHalfSeconds) {
    // Taps at 4.517 s and 5.533 s fall into one cool-down; the one at 7.15 s is after it. A tap's
    // own frame counts towards its delays, so the jingle follows it 5 frames later.
    const SimRun r = simtest::run(kTitleSettled +
                                  "tap 380 760\nwait 1\ntap 380 760\nwait 0.5\ndump\nwait 1.1\n"
                                  "tap 380 760\nwait 0.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.times("effect", {{"op", "play"}, {"file", "Crestvale.mp3"}}), (std::vector<double>{2.5, 4.6, 7.233}));
    // The second tap still presses the picture: half-way through its press it is at 0.9.
    EXPECT_NEAR(titlePicture(r.dump())["sy"].get<double>(), 0.9, 0.01);
}

// The cool-down's edge: the jingle is ready again 2.5 s after the tap that played it, the
// tap's own frame counted (149 frames later in the script), so a second tap 2.0 s or one
// frame short of that after the first only presses the picture.
TEST(TitleScreen, JingleCoolDownEndsExactlyTwoAndAHalfSecondsAfterTheTap) {
    struct Case {
        int framesBetweenTaps;
        std::size_t jinglesFromTheTaps;
    };
    for (const Case c : {Case{120, 1}, Case{148, 1}, Case{149, 2}}) {
        const SimRun r = simtest::run(kTitleSettled + "tap 380 760\nframes " + std::to_string(c.framesBetweenTaps) +
                                      "\ntap 380 760\nwait 0.5\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.count("effect", {{"op", "play"}, {"file", "Crestvale.mp3"}}), 1 + c.jinglesFromTheTaps)
            << c.framesBetweenTaps << " frames between the taps";
    }
}

TEST(TitleScreen, PlayButtonRisesAfterThreeSecondsAndLeadsToTheMotherSelection) {
    const SimRun early = simtest::run(std::string(simtest::path::kToTitle) + "wait 2.5\ntap 493 358\nwait 0.5\n");
    ASSERT_EQ(early.status, 0) << early.err;
    EXPECT_EQ(early.scenes().back(), "HelloWorld");
    EXPECT_EQ(early.count("effect", {{"op", "play"}, {"file", "play button.mp3"}}), 0u);

    const SimRun late =
        simtest::run(std::string(simtest::path::kToTitle) + simtest::path::kTitleToMother + "wait 0.1\n");
    ASSERT_EQ(late.status, 0) << late.err;
    EXPECT_EQ(late.scenes().back(), "phase");
    EXPECT_EQ(late.count("effect", {{"op", "play"}, {"file", "play button.mp3"}}), 1u);
}

TEST(TitleScreen, SoundSwitchSilencesOnlyTheMusic) {
    const std::string script = std::string(simtest::path::kToTitle) +
                               "wait 1.5\ntap 400 200\nwait 0.1\ndump\n"  // off
                               "wait 1.5\ntap 380 760\nwait 0.5\n"        // the jingle still plays
                               "background\nwait 0.5\nforeground\nwait 0.1\n"
                               "tap 400 200\nwait 0.1\ndump\n";  // on again
    const SimRun r = simtest::run(script);
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<double> volumes;
    for (const auto& e : r.events("music_volume")) volumes.push_back(e["value"].get<double>());
    // Build 0.3; off 0; background 0; the foreground leaves it silent; on 0.3.
    EXPECT_EQ(volumes, (std::vector<double>{0.3, 0.0, 0.0, 0.3}));
    for (const auto& e : r.events("effects_volume")) EXPECT_EQ(e["value"], 1.0);
    EXPECT_EQ(r.count("effect", {{"op", "play"}, {"file", "other button.mp3"}}), 2u);
    EXPECT_EQ(r.count("effect", {{"op", "play"}, {"file", "Crestvale.mp3"}}), 2u);
    EXPECT_EQ(r.count("music", {{"op", "stop"}}), 1u) << "only the build stops the music";

    EXPECT_EQ(soundSwitchShows(r.dump(0)), std::vector<std::string>{"sound-off.png"});
    EXPECT_EQ(soundSwitchShows(r.dump(1)), std::vector<std::string>{"sound-on.png"});
}

TEST(TitleScreen, SoundSwitchIsNotKeptAcrossAColdStart) {
    const std::string settings = simtest::freshSettingsFile();
    const SimRun off = simtest::run(std::string(simtest::path::kToTitle) + "wait 1.5\ntap 400 200\nwait 0.5\n",
                                    {"--settings", settings});
    ASSERT_EQ(off.status, 0) << off.err;
    ASSERT_EQ(off.count("music_volume", {{"value", 0.0}}), 1u);

    const SimRun next = simtest::run(std::string(simtest::path::kToTitle) + "wait 1\n", {"--settings", settings});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.count("music_volume", {{"value", 0.3}}), 1u);
    EXPECT_EQ(next.count("music_volume", {{"value", 0.0}}), 0u);
}

TEST(TitleScreen, SwitchedOffSoundStaysOffOnTheNextScreens) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) +
                                  "wait 1.5\ntap 400 200\nwait 2.5\n"
                                  "tap 493 358\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.scenes().back(), "phase");
    const auto volumes = r.events("music_volume");
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back()["value"], 0.0);
}

TEST(TitleScreen, BackKeyGoesToTheJavaSide) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) + "wait 0.5\nback\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.count("java", {{"method", "getInstance"}}), 1u);
    EXPECT_EQ(r.scenes().back(), "HelloWorld");
}

TEST(TitleScreen, EachCloudAtTheTopSoundsOnItsOwn) {
    const SimRun r = simtest::run(std::string(simtest::path::kToTitle) +
                                  "wait 1\ntap 110 1050\nwait 0.1\ntap 745 977\n"
                                  "wait 0.1\ntap 384 600\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.count("effect", {{"op", "play"}, {"file", "other button.mp3"}}), 2u);
}

}  // namespace
