/*
 * Plays the whole delivery from the birth to the wrapped baby and checks the bar, the sounds and
 * the saved progress. The script file takes six dumps, and the constants below index them, so
 * their order has to match the file. Events are narrowed to the delivery where the front end could
 * make the same sounds. Two runs differ only in the progress saved beforehand, which decides
 * whether finishing writes a new value. A last script adds touches after the end and then leaves
 * through the menu button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery_script.h"

namespace {

namespace dt = delivery_test;
using dt::Event;
using dt::SimRun;

// Dumps of the play-through: born, both clips on, cut, bandaged, wrapped, 1.5 s later.
constexpr int kBorn = 0, kClipped = 1, kCutDone = 2, kBandaged = 3, kWrapped = 4, kEnd = 5;

// completedBefore is the number of phases already done at the start: 2 makes the delivery the next
// one to complete, 3 means it was completed before.
SimRun playThrough(int completedBefore) { return dt::run(dt::playthroughScript(), completedBefore); }

TEST(DeliveryPlaythrough, EveryStepFillsAFifthAndTheWrappingCompletesThePhase) {
    const SimRun r = playThrough(2);
    ASSERT_EQ(r.status, 0) << r.err;
    // The dumps are read by index from here on, so a script with more or fewer of them has to stop
    // the test first.
    ASSERT_EQ(r.events("dump").size(), 6u);
    EXPECT_EQ(r.scenes().back(), "level_3");

    const std::vector<std::pair<int, double>> bar = {{kBorn, 0},      {kClipped, 40},  {kCutDone, 60},
                                                     {kBandaged, 80}, {kWrapped, 100}, {kEnd, 100}};
    // Each step adds 20: two clips make 40, the cut 60, the bandage 80 and the wrapping 100. The
    // wait before the last dump adds nothing.
    for (const auto& [dump, expected] : bar) EXPECT_EQ(dt::percent(r.dump(dump)), expected) << "dump " << dump;
    EXPECT_FALSE(dt::shown(dt::picture(r.dump(kBandaged), "v_full.png")));
    EXPECT_TRUE(dt::shown(dt::picture(r.dump(kWrapped), "v_full.png")));

    // The birth: the baby in the holding hands, the clips on the cord, the cord gone after the cut.
    EXPECT_EQ(dt::picture(r.dump(kBorn), "char1_face_baby.png").is_object(), true);
    // Two nodes show this picture, and the index 1 takes the second.
    EXPECT_TRUE(dt::shown(dt::picture(r.dump(kBorn), "Hand_Catch_On_Baby..png", 1)));
    EXPECT_EQ(dt::at(dt::firstClip(r.dump(kClipped))), std::make_pair(389.0, 519.0));
    EXPECT_EQ(dt::at(dt::secondClip(r.dump(kClipped))), std::make_pair(600.0, 385.0));
    // The cut cord is moved far below the screen, so its height is checked and not its visibility.
    EXPECT_LT(dt::at(dt::picture(r.dump(kCutDone), "Nas1.png")).second, -1000);
    EXPECT_EQ(dt::at(dt::bandage(r.dump(kBandaged))), std::make_pair(396.0, 516.0));
    EXPECT_TRUE(dt::shown(dt::picture(r.dump(kWrapped), "Blancat_Use_066.png")));
    EXPECT_TRUE(dt::shown(dt::picture(r.dump(kWrapped), "Blancat_Use_Back_Part1.png")));

    // Sounds of the steps, in order; the cry loops from the birth until the cut stops it.
    const std::vector<std::string> steps = {"clip.mp3",
                                            "clip.mp3",
                                            "scissor.mp3",
                                            "bandage popUP 2.mp3",
                                            "bandage popUP 2.mp3",
                                            "bandage popUP 2.mp3",
                                            "bandage popUP 2.mp3"};
    // Keeps the three step sounds and drops the rest, so that only their order is compared. The
    // bandage sound is expected four times, once for the bandage and once for each of the three
    // blanket strokes.
    std::vector<std::string> heard;
    for (const std::string& file : dt::inDelivery(r).effects())
        if (file == "clip.mp3" || file == "scissor.mp3" || file == "bandage popUP 2.mp3") heard.push_back(file);
    EXPECT_EQ(heard, steps);
    EXPECT_EQ(dt::plays(r, "BABY CRY NEW.mp3"), 1u);
    // The time of the scissor sound picks out the events of that same moment, in which the effects
    // must be stopped once. That is what ends the looping cry.
    const std::vector<double> cut = dt::inDelivery(r).times("effect", {{"op", "play"}, {"file", "scissor.mp3"}});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(r.at(cut[0]).count("effect", {{"op", "stop_all"}}), 1u);
    // Sparkles after the cut, the bandage and the wrapping.
    EXPECT_EQ(dt::plays(r, "ribbon tap.mp3"), 3u);
}

TEST(DeliveryPlaythrough, CompletlevelBecomesThreeAndTheBarUnfoldsAFifthOfASecondLater) {
    const SimRun r = playThrough(2);
    ASSERT_EQ(r.status, 0) << r.err;
    const simtest::Trace writes = r.events("setting", {{"key", "Completlevel"}});
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], 3);
    const double completed = writes[0]["t"].get<double>();
    // The flush has to come at the same moment as the write, so the new value is stored at once
    // and not at some later save.
    EXPECT_EQ(r.at(completed).count("flush"), 1u);

    const std::vector<double> presses =
        dt::inDelivery(r).times("effect", {{"op", "play"}, {"file", "other button.mp3"}});
    ASSERT_EQ(presses.size(), 1u);
    // The bar unfolds by itself here: the script's press sound comes 0.2 s after completion,
    // together with the last sparkle.
    EXPECT_NEAR(presses[0], completed + 0.2, 1e-6);
    const std::vector<double> sparkles =
        dt::inDelivery(r).times("effect", {{"op", "play"}, {"file", "ribbon tap.mp3"}});
    EXPECT_NEAR(sparkles.back(), completed + 0.2, 1e-6);

    const Event end = r.dump(kEnd);
    EXPECT_EQ(dt::at(dt::menuHolding(end, "sound-on.png")), std::make_pair(680.0, 830.0));
    EXPECT_EQ(dt::at(dt::menuHolding(end, "menu.png")), std::make_pair(680.0, 710.0));
    // The pulse runs on the button and not on the menu around it, so the MenuItem is looked up
    // inside the menu before its actions are counted.
    const simtest::Trace menuButton =
        simtest::nodesWhere(dt::menuHolding(end, "menu.png"), [](const Event& n) { return n["type"] == "MenuItem"; });
    ASSERT_EQ(menuButton.size(), 1u);
    EXPECT_GT(menuButton[0]["actions"].get<int>(), 0) << "the menu button pulses";
}

TEST(DeliveryPlaythrough, ReplayedWithThePhaseDoneCompletlevelStays) {
    const SimRun r = playThrough(3);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::percent(r.dump(kWrapped)), 100);
    // With the phase already done, nothing is written at all, not even the same value again.
    EXPECT_EQ(r.count("setting", {{"key", "Completlevel"}}), 0u);
    EXPECT_EQ(dt::plays(r, "other button.mp3"), 1u) << "the bar still unfolds";
}

// Touches after the wrapping cancel the layer's callbacks; the pulse must go on, and the menu
// button leads to the phase selection, which now offers the new-born care.
TEST(DeliveryPlaythrough, TheMenuButtonKeepsPulsingAndLeadsToThePhaseSelection) {
    // dt::kBorn and dt::kWrapped are script texts, unlike the dump numbers of the same names in
    // this file. The first enters and waits for the birth, the second holds every gesture from the
    // first clip to the last stroke.
    std::string script = dt::kBorn + dt::kWrapped + "wait 1.5\n";
    // Six taps 0.4 s apart spread the touches over more than two seconds, so they fall well after
    // the bar has unfolded.
    for (int k = 0; k < 6; ++k) script += "tap 100 600\nwait 0.4\n";
    // The dump is taken before the button is pressed, because the press leaves the scene whose
    // button is examined. (680, 710) is the button's place in the unfolded bar.
    script += "wait 1.5\ndump\ntap 680 710\nwait 0.5\n";
    const SimRun r = dt::run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const simtest::Trace menuButton = simtest::nodesWhere(dt::menuHolding(r.dump(0), "menu.png"),
                                                          [](const Event& n) { return n["type"] == "MenuItem"; });
    ASSERT_EQ(menuButton.size(), 1u);
    EXPECT_GT(menuButton[0]["actions"].get<int>(), 0);
    EXPECT_EQ(r.scenes().back(), "level_screen");
}

}  // namespace
