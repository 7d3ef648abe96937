/*
 * Plays scripted touches against the delivery scene in a simulator and checks the dumped nodes,
 * the bar's percentage and the sounds. Each test joins dt::kBorn with pieces for single tools,
 * passes the script to dt::run, requires status 0, and then reads the dumps by index in the order
 * the script took them. The bar stands at 20 after the first clip, 60 after the cutter and 80
 * after the bandage. Two parameterised suites cover tools touched too early and voice prompts cut
 * short by lifting the finger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery_script.h"

namespace {

namespace dt = delivery_test;
using dt::Event;
using dt::SimRun;

// The first dump directly follows the release, with no wait between, so a slow slide back to the
// slot would fail here. The second drag shows that an early release does not use the clip up.
TEST(DeliveryClips, ReleasedBeforeItsTargetAClipGoesBackToItsSlotAtOnce) {
    const SimRun r = dt::run(dt::kBorn + "drag 129 203 250 300 0.5\ndump\n" + dt::kFirstClipOn + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event early = r.dump(0);
    const Event icon = dt::picture(early, "thum-clip.png");
    EXPECT_TRUE(dt::shown(icon));
    EXPECT_EQ(dt::at(icon), std::make_pair(129.0, 203.0));
    EXPECT_FALSE(dt::shown(dt::firstClip(early)));
    EXPECT_EQ(dt::percent(early), 0);
    // Picked up again, it goes on.
    EXPECT_EQ(dt::percent(r.dump(1)), 20);
    // One play over both drags: the sound belongs to the clip that reached the cord, and the early
    // release adds none.
    EXPECT_EQ(dt::plays(r, "clip.mp3"), 1u);
}

// The finger reaches the cord at (384, 484), then wanders to (200, 800) and (700, 900) while still
// down. The clip must keep its place on the cord through both moves and the final lift.
TEST(DeliveryClips, ReleasedAfterArrivalAClipStaysOnTheCordWhereverTheFingerGoes) {
    std::string script = dt::kBorn + "down 129 203\n";
    // Thirty one-frame moves keep the path dense. Multiplying before dividing keeps the integer
    // steps even and lands the last one exactly: k = 1 gives (137, 212) and k = 30 gives (384,
    // 484).
    for (int k = 1; k <= 30; ++k)
        script += "move " + std::to_string(129 + (384 - 129) * k / 30) + " " +
                  std::to_string(203 + (484 - 203) * k / 30) + "\nframes 1\n";
    script += "move 200 800\nframes 1\nmove 700 900\nframes 1\nup 700 900\nwait 0.5\ndump\n";
    const SimRun r = dt::run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::at(dt::firstClip(r.dump())), std::make_pair(389.0, 519.0));
    EXPECT_EQ(dt::percent(r.dump()), 20);
    // The index picks the second node with this picture, counting from 0, which is the second
    // clip's icon. An available tool has opacity 245; one that is used up has 150.
    EXPECT_EQ(dt::opacity(dt::picture(r.dump(), "thum-clip.png", 1)), 245) << "the second clip is available";
}

// Every step waits for the one before: touching a later tool's slot does nothing.
struct LaterTool {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // characters googletest accepts there.
    const char* name;
    // The slot's "x y" as script text, pasted straight into a drag command.
    const char* slot;
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// LaterTool. Failures then show the name instead of raw bytes.
void PrintTo(const LaterTool& t, std::ostream* out) { *out << t.name; }

class DeliveryOrder : public testing::TestWithParam<LaterTool> {};

// No tool has been used yet, so only the first clip may be picked up. The missing selection sound
// shows that the touch itself was refused, not just that the tool missed its target.
TEST_P(DeliveryOrder, ALaterToolCannotBePickedUpFirst) {
    const std::string slot = GetParam().slot;
    const SimRun r = dt::run(dt::kBorn + "drag " + slot + " 400 500 0.5\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::plays(r, "2 select.mp3"), 0u);
    EXPECT_EQ(dt::percent(r.dump()), 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, DeliveryOrder,
                         testing::Values(LaterTool{"SecondClip", "252 203"}, LaterTool{"Cutter", "386 203"},
                                         LaterTool{"Bandage", "510 203"}, LaterTool{"Blanket", "655 180"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one cut through three dumps: shortly before the tools leave, shortly after, and once
// more after all three have been tried again.
TEST(DeliveryCut, TheClipsAndTheCutterLeaveTheCordAfterOnePointNineSecondsForGood) {
    const std::string cut = std::string(dt::kFirstClipOn) + dt::kSecondClipOn + dt::kCutterOn;
    // The first two dumps come 1.8 s and 2.0 s after the cutter's piece and so bracket the 1.9 s
    // limit. Changing either wait can put both dumps on the same side of it.
    const SimRun r = dt::run(dt::kBorn + cut + "wait 1.8\ndump\nwait 0.2\ndump\nwait 1.5\n" + dt::kFirstClipOn +
                             dt::kSecondClipOn + "drag 386 203 430 455 1\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event during = r.dump(0), after = r.dump(1), later = r.dump(2);

    EXPECT_EQ(dt::at(dt::firstClip(during)), std::make_pair(389.0, 519.0));
    EXPECT_TRUE(dt::shown(dt::secondClip(during)));
    EXPECT_TRUE(dt::shown(dt::picture(during, "Cutter_Use_4.png"))) << "the cutter has closed";
    EXPECT_EQ(dt::percent(during), 60);

    // Picture file and index among the nodes showing that file; both clips share one picture, so
    // the file alone would not tell them apart.
    const std::vector<std::pair<std::string, std::size_t>> icons = {
        {"thum-clip.png", 0}, {"thum-clip.png", 1}, {"Cutter_Panel.png", 0}};
    for (const Event& root : {after, later})
        for (const auto& [file, n] : icons) {
            const Event icon = dt::picture(root, file, n);
            EXPECT_TRUE(dt::shown(icon)) << file << n;
            // The icons come back visible but dimmed to 150, and the later dump must show the same
            // after the retries.
            EXPECT_EQ(dt::opacity(icon), 150) << file << n;
        }
    EXPECT_FALSE(dt::shown(dt::firstClip(after)));
    EXPECT_FALSE(dt::shown(dt::secondClip(after)));
    // With the cut finished, the bandage is the next tool in the order and its icon has the
    // available opacity.
    EXPECT_EQ(dt::opacity(dt::bandageIcon(after)), 245);
    // The tears are gone with the cut's aftermath.
    const simtest::Trace tears =
        simtest::nodesWhere(after, [](const Event& n) { return n["type"] == "Particles" && n["y"] == 705; });
    // The count has to be asserted first, since the loop below would pass without checking
    // anything if the filter matched no node.
    ASSERT_EQ(tears.size(), 2u);
    for (const Event& tear : tears) EXPECT_FALSE(tear["visible"].get<bool>());

    // Touching the used-up tools does nothing.
    const SimRun afterCut = r.during(r.times("effect", {{"op", "play"}, {"file", "scissor.mp3"}})[0] + 2.0, 1e9);
    // The window opens 2 s after the first scissor sound. That leaves out the selection sounds of
    // the proper pick-ups, while the retries, which start 3.5 s after the cutter's piece, fall
    // inside it.
    EXPECT_EQ(dt::played(afterCut, "2 select.mp3"), 0u);
    EXPECT_EQ(dt::percent(later), 60);
    EXPECT_FALSE(dt::shown(dt::firstClip(later)));
}

TEST(DeliveryBandage, LetGoBeforeTheNavelItStaysAndItsSlotPicksItUpAgain) {
    // The second drag ends at (391, 476). With the bandage's offset of (5, 40) that would be (396,
    // 516), its place on the navel, so the drag would finish the step if it could move the
    // bandage.
    const SimRun r = dt::run(dt::kBorn + dt::kCut + "drag 510 203 300 300 0.5\nwait 0.5\ndump\n" +
                             "drag 250 250 391 476 0.5\nwait 0.5\ndump\n" + dt::kBandageOn + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event letGo = r.dump(0);
    // The bandage lies at the finger's last point plus (5, 40): (300, 300) becomes (305, 340).
    // Unlike a clip, it stays there and its icon stays hidden.
    EXPECT_EQ(dt::at(dt::bandage(letGo)), std::make_pair(305.0, 340.0));
    EXPECT_TRUE(dt::shown(dt::bandage(letGo)));
    EXPECT_FALSE(dt::shown(dt::bandageIcon(letGo)));
    // A drag that does not start on the slot leaves it where it is.
    EXPECT_EQ(dt::at(dt::bandage(r.dump(1))), std::make_pair(305.0, 340.0));
    EXPECT_EQ(dt::percent(r.dump(1)), 60);
    // From the slot it follows the finger again, onto the navel.
    EXPECT_EQ(dt::at(dt::bandage(r.dump(2))), std::make_pair(396.0, 516.0));
    EXPECT_EQ(dt::percent(r.dump(2)), 80);
}

// Taps elsewhere and a fresh drag from the slot both follow the finished step, and neither may
// repeat the sparkle, change the bar or move the bandage.
TEST(DeliveryBandage, ItsSparklePlaysOnceAndLaterTouchesKeepTheBarAtEighty) {
    const SimRun r = dt::run(dt::kBorn + dt::kBandaged + "tap 100 600\nwait 0.5\ntap 100 600\nwait 0.5\ndump\n" +
                             "drag 510 203 200 300 0.5\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::plays(r, "ribbon tap.mp3"), 2u) << "the cut's and the bandage's";
    EXPECT_EQ(dt::percent(r.dump(0)), 80);
    // On the navel it stays: its slot no longer picks it up.
    EXPECT_EQ(dt::at(dt::bandage(r.dump(1))), std::make_pair(396.0, 516.0));
}

// Every touch end cancels the scene's pending callbacks, voice prompts included.
struct PromptCase {
    const char* name;
    // Script that brings the scene to the point where the touched tool is the next one allowed.
    std::string before;
    const char* touch;
    const char* prompt;
    // Expected number of plays, counted over the touch and the 1.5 s after it.
    std::size_t plays;
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class DeliveryPrompt : public testing::TestWithParam<PromptCase> {};

// The closing wait is longer than the delays tested, so a prompt that survived the lift would
// still have time to play and be counted.
TEST_P(DeliveryPrompt, PlaysOnlyIfTheTouchLastsLongerThanItsDelay) {
    const PromptCase& c = GetParam();
    const SimRun r = dt::run(dt::kBorn + c.before + c.touch + "wait 1.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::plays(r, c.prompt), c.plays);
}

const std::string kClipped = std::string(dt::kFirstClipOn) + dt::kSecondClipOn;

// The pairs enclose each delay: the cutter's prompt has played within 0.3 s, while the bandage's
// comes later than 0.5 s but within 1.1 s.
INSTANTIATE_TEST_SUITE_P(
    Prompts, DeliveryPrompt,
    testing::Values(
        PromptCase{"CutterTapped", kClipped, "tap 386 203\n", "cut the amblical cord.mp3", 0},
        PromptCase{"CutterHeld", kClipped, "down 386 203\nwait 0.3\nup 386 203\n", "cut the amblical cord.mp3", 1},
        PromptCase{"BandageHeldHalfASecond", dt::kCut, "down 510 203\nwait 0.5\nup 510 203\n", "put the banded.mp3", 0},
        PromptCase{"BandageHeld", dt::kCut, "down 510 203\nwait 1.1\nup 510 203\n", "put the banded.mp3", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The tap at (100, 600) touches no tool. It ends the hand's movement but leaves the hand visible,
// and only picking up the clip hides it.
TEST(DeliveryHints, TheFirstClipHandStopsAtTheFirstTouchEndAndStaysUntilTheClipIsPickedUp) {
    const SimRun r = dt::run(dt::kBorn + "dump\ntap 100 600\nwait 1.5\ndump\n" + dt::kFirstClipOn + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event pointing = dt::picture(r.dump(0), "Quillmoor Hand.png");
    EXPECT_TRUE(dt::shown(pointing));
    // A count above 0 means that the hand is still being animated.
    EXPECT_GT(pointing["actions"].get<int>(), 0);
    const Event stopped = dt::picture(r.dump(1), "Quillmoor Hand.png");
    EXPECT_TRUE(dt::shown(stopped));
    EXPECT_EQ(stopped["actions"], 0);
    EXPECT_FALSE(dt::shown(dt::picture(r.dump(2), "Quillmoor Hand.png")));
}

// The gaze uses the point of the previous event, and only from y 300 up.
TEST(DeliveryBaby, TheFaceLeansAwayFromAFingerHighOnTheScreen) {
    // When the move to (100, 700) arrives, the previous point is (100, 200), which is too low in y
    // to count. The move to (120, 700) then uses (100, 700), so the face first shifts in the
    // second span.
    const SimRun r = dt::run(dt::kBorn + "down 100 100\nmove 100 200\nframes 1\ndump\nmove 100 700\nframes 1\n" +
                             "move 120 700\nframes 1\ndump\nup 120 700\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.betweenDumps(-1, 0).count("log", {{"text", "275"}}), 0u);
    EXPECT_EQ(r.betweenDumps(0, 1).count("log", {{"text", "275"}}), 1u);
    const Event face = dt::picture(r.dump(1), "char1_face_baby.png");
    // With the previous x of 100 this gives 395 + 1.475 = 396.475. The current x of 120 would give
    // 396.375, far outside the tolerance, so the test tells the two points apart.
    EXPECT_NEAR(face["x"].get<double>(), 395 - 0.005 * (100 - 395), 1e-3);
    EXPECT_NEAR(face["y"].get<double>(), 721 - 0.005 * (700 - 721), 1e-3);
}

}  // namespace
