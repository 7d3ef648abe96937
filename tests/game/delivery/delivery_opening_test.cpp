/*
 * Runs scripts that enter the delivery and examines the time up to the birth, the mother in the
 * bed and the sound setting brought in from another scene. Times are taken from the event trace
 * relative to the scene's build, so the length of the way through the front end does not matter.
 * Positions, opacities and drawing order come from dumps of the scene tree. Entering is one step
 * and waiting for the birth another, since several tests need a dump while the clock still runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery_script.h"

namespace {

namespace dt = delivery_test;
using dt::Event;
using dt::SimRun;

TEST(DeliveryOpening, TheClockTicksTwelveSecondsAndTheBabyIsBornAtTwelveAndAHalf) {
    // The script waits 14 s after entering, enough for the birth at 12.5 s and the cry at 13.5 s.
    const SimRun r = dt::run(dt::bornWith(1));
    ASSERT_EQ(r.status, 0) << r.err;
    const double built = dt::builtAt(r);
    const SimRun delivery = dt::inDelivery(r);

    const std::vector<double> voice =
        delivery.times("effect", {{"op", "play"}, {"file", "Oooo its delivery time.mp3"}});
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_NEAR(voice[0], built + 0.5, 1e-6);
    // Twelve ticks a second apart: k = 0 falls 1 s after the build and k = 11 at 12 s, half a
    // second before the birth.
    const std::vector<double> ticks = delivery.times("effect", {{"op", "play"}, {"file", "clock.mp3"}});
    ASSERT_EQ(ticks.size(), 12u);
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], built + 1.0 + double(k), 1e-6) << "tick " << k;
    const std::vector<double> birth = delivery.times("effect", {{"op", "play"}, {"file", "its so cute.mp3"}});
    ASSERT_EQ(birth.size(), 1u);
    EXPECT_NEAR(birth[0], built + 12.5, 1e-6);
    // The cry starts a second later and loops.
    const simtest::Trace cry = delivery.events("effect", {{"op", "play"}, {"file", "BABY CRY NEW.mp3"}});
    ASSERT_EQ(cry.size(), 1u);
    EXPECT_NEAR(cry[0]["t"].get<double>(), birth[0] + 1.0, 1e-3);
    EXPECT_EQ(cry[0]["loop"], true);
    EXPECT_EQ(delivery.count("effect", {{"op", "play"}, {"file", "ribbon tap.mp3"}}), 0u)
        << "the birth sparkle is silent";
}

TEST(DeliveryOpening, TheBirthUncoversTheMotherAndLaysOutTheTools) {
    // The dumps come about 1 s and 14 s after entering, one on each side of the birth at 12.5 s.
    const SimRun r = dt::run(dt::enterWith(1) + "wait 1\ndump\nwait 13\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event before = r.dump(0), after = r.dump(1);

    EXPECT_TRUE(dt::shown(dt::picture(before, "new_h_Blancat_.png")));
    EXPECT_EQ(dt::at(dt::picture(before, "new_h_Blancat_.png")), std::make_pair(377.0, 294.0));
    EXPECT_TRUE(dt::shown(dt::picture(before, "watch_animation_ (2).png")));
    EXPECT_FALSE(dt::picture(before, "Panel.png").is_object()) << "no tools before the birth";
    EXPECT_FALSE(dt::picture(before, "char1_face_baby.png").is_object());
    EXPECT_EQ(dt::menuHolding(before, "setting.png")["z"], 4);

    // The cover is not hidden but moved 3000 to the right, from x 377 to 3377, so its position is
    // checked and not its visibility.
    EXPECT_EQ(dt::at(dt::picture(after, "new_h_Blancat_.png")), std::make_pair(3377.0, 294.0));
    EXPECT_FALSE(dt::shown(dt::picture(after, "watch_animation_ (24).png")));
    EXPECT_TRUE(dt::shown(dt::picture(after, "Panel.png")));
    // The settings menu goes from z 4 to 100 once the tools are laid out.
    EXPECT_EQ(dt::menuHolding(after, "setting.png")["z"], 100);
    EXPECT_TRUE(dt::shown(dt::picture(after, "Black_Background_Transparent_50%_I_Pad_Size.png")))
        << "the veil stays for the whole scene";
    // Only the first clip is available at first.
    const std::vector<std::pair<std::string, int>> icons = {
        {"thum-clip.png", 245}, {"Cutter_Panel.png", 150}, {"Blancat_Panel.png", 150}};
    // An icon's opacity tells whether its tool can be used: 245 for the available clip, 150 for
    // tools whose turn has not come.
    for (const auto& [file, code] : icons) EXPECT_EQ(dt::opacity(dt::picture(after, file)), code) << file;
    // Both clips use the same picture, so the index 1 picks the second node that shows it.
    EXPECT_EQ(dt::opacity(dt::picture(after, "thum-clip.png", 1)), 150) << "the second clip";
    // The bandage's icon shares its picture with the in-use sprite, and bandageIcon() tells them
    // apart by drawing order.
    EXPECT_EQ(dt::opacity(dt::bandageIcon(after)), 150);
}

// The layer's touches are off until the birth, but the settings bar is made of menus.
TEST(DeliveryOpening, DuringTheClockToolsDoNothingButTheSettingsBarWorks) {
    // The drag is the one that would put the first clip on after the birth. At 3 s the clock is
    // still running, so it must not even pick the clip up, while the tap at (680, 950) unfolds the
    // bar.
    const SimRun r = dt::run(dt::enterWith(1) + "wait 3\ndrag 129 203 384 484 1\ntap 680 950\nwait 1.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dt::plays(r, "2 select.mp3"), 0u);
    EXPECT_EQ(dt::plays(r, "other button.mp3"), 1u);
    EXPECT_EQ(dt::at(dt::menuHolding(r.dump(), "menu.png")), std::make_pair(680.0, 710.0));
}

// The delivery-bed mother differs per mother in her pictures, her left ear, her hair and, for
// the third mother, in drawing order: her hair lies over her eyebrows and over the veil.
struct MotherRow {
    int mother;
    std::pair<double, double> leftEar;
    std::pair<double, double> hair;
    int hairZ;
    int eyebrowZ;
};

// GoogleTest finds this by argument lookup and uses it to name the row in messages, where it would
// otherwise print the struct's raw bytes.
void PrintTo(const MotherRow& row, std::ostream* out) { *out << "mother " << row.mother; }

class DeliveryMother : public testing::TestWithParam<MotherRow> {};

TEST_P(DeliveryMother, LiesInTheBedWithHerOwnPartsAndBlinksSlowly) {
    const MotherRow& row = GetParam();
    const std::string n = std::to_string(row.mother);
    const SimRun r = dt::run(dt::enterWith(row.mother) + "wait 0.2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Event root = r.dump();

    const Event body = dt::picture(root, "mom" + n + "_char1_body.png");
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(dt::at(body), std::make_pair(386.0, 513.0));
    EXPECT_EQ(dt::at(dt::picture(root, "mom" + n + "_char1_ear_L.png")), row.leftEar);
    const Event hair = dt::picture(root, "hair_" + n + ".png");
    EXPECT_EQ(dt::at(hair), row.hair);
    EXPECT_EQ(hair["z"], row.hairZ);
    // The veil lies at z 5. Eyebrows at 6 are above it and hair at 4 below; for mother 3 the two
    // numbers are swapped.
    EXPECT_EQ(dt::picture(root, "mom" + n + "_char1_eyebrow_L_5.png")["z"], row.eyebrowZ);
    EXPECT_EQ(dt::picture(root, "mom" + n + "_char1_eyebrow_R_5.png")["z"], row.eyebrowZ);
    EXPECT_EQ(dt::at(dt::picture(root, "Green_Cloth_Part_Mom.png")), std::make_pair(393.0, 265.0));
    const Event eye = dt::picture(root, "new_mom" + n + "_char1_eye_ani_L_1.png");
    // Stops here if the eye is missing, because the next line reads a number from the node.
    ASSERT_TRUE(eye.is_object());
    EXPECT_GT(eye["actions"].get<int>(), 0) << "the slow blink";
    EXPECT_EQ(dt::picture(root, "Black_Background_Transparent_50%_I_Pad_Size.png")["z"], 5);
}

INSTANTIATE_TEST_SUITE_P(Mothers, DeliveryMother,
                         testing::Values(MotherRow{1, {316, 735}, {397, 696}, 4, 6},
                                         MotherRow{2, {319, 735}, {382, 705}, 4, 6},
                                         MotherRow{3, {319, 735}, {385, 724}, 6, 4},
                                         MotherRow{4, {316, 735}, {385, 734}, 4, 6}),
                         [](const auto& info) { return "Mother" + std::to_string(info.param.mother); });

// The eye frames close for 0.5 s of every 1.5 s.
TEST(DeliveryMother, BlinksOnceEveryOneAndAHalfSeconds) {
    // The dumps fall about 0.6, 1.1 and 1.6 s after entering. The first catches the closed eye;
    // the last is already 0.1 s into the next cycle and shows the open one again.
    const SimRun r = dt::run(dt::enterWith(2) + "wait 0.6\ndump\nwait 0.5\ndump\nwait 0.5\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> expected = {"new_mom2_char1_eye_ani_L_10.png", "new_mom2_char1_eye_ani_L_1.png",
                                               "new_mom2_char1_eye_ani_L_1.png"};
    for (int k = 0; k < 3; ++k) {
        // The frame number in the file name changes during a blink, so the eye is found by the
        // start of its name. The is_string check comes first because nodes without a picture would
        // make get<std::string>() throw.
        const simtest::Trace eyes = simtest::nodesWhere(r.dump(k), [](const Event& e) {
            return e["picture"].is_string() &&
                   e["picture"].get<std::string>().rfind("new_mom2_char1_eye_ani_L_", 0) == 0;
        });
        ASSERT_EQ(eyes.size(), 1u);
        EXPECT_EQ(eyes[0]["picture"], expected[std::size_t(k)]) << "dump " << k;
    }
}

// The sound switch of one scene carries over into the next through `music`.
TEST(DeliverySound, SwitchedOffInTheExaminationTheDeliveryStartsSilent) {
    // Goes into the examination, unfolds its bar, switches the sound off at (680, 830), goes back
    // to the phase selection and enters the delivery from there.
    const SimRun r =
        dt::run(dt::toPhaseSelection(1) + "tap 590 697\nwait 1\ntap 680 950\nwait 1.2\n" +
                "tap 680 830\nwait 0.5\nback\n" + simtest::path::kPhaseSettled + "tap 221 400\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Narrows the trace to the delivery's build, so volume changes made earlier in the examination
    // are not counted.
    const SimRun build = r.buildOf(dt::builtAt(r));
    const std::vector<Event> volumes = build.events("music_volume");
    ASSERT_FALSE(volumes.empty());
    // The last volume set during the build is the one that stays in force, so that one has to be
    // 0.
    EXPECT_EQ(volumes.back()["value"], 0.0);
    EXPECT_FALSE(dt::menuHolding(r.dump(), "sound-on.png").is_object());
}

}  // namespace
