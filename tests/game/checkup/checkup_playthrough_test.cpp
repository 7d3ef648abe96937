/*
 * Plays the whole check-up through the simulator from a script file and judges it by the trace and
 * the dumps of the scene tree. The same script serves two mothers: the tap that chooses the mother
 * is rewritten before the run. The test then follows the bar from dump to dump, checks the times
 * of sounds and stored settings, and ends at the phase selection, where the next phase must be on
 * offer.
 */
#include <fstream>
#include <sstream>

#include "../sim_harness.h"

namespace {

using simtest::Event;

// Takes the place to tap as text, "x y", and puts it into the script in place of the first
// mother's.
std::string playthroughScript(const char* motherCard) {
    std::ifstream in(std::string(CHECKUP_SCRIPT_DIR) + "/checkup_playthrough.sim");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    // Must match the script's text exactly, spaces and comment included. If it is not found, the
    // script runs unchanged, with whatever mother it names.
    const std::string firstMother = "tap 221 697                 # the mother";
    const auto at = script.find(firstMother);
    if (at != std::string::npos) script.replace(at, firstMother.size(), std::string("tap ") + motherCard);
    return script;
}

// Gives -1 when the dump has no bar, a value that none of the expected percentages can equal.
double percentIn(const Event& root) {
    const auto bars = simtest::nodesWhere(root, [](const Event& n) { return n["type"] == "Progress"; });
    return bars.empty() ? -1 : bars.front()["percent"].get<double>();
}

// The picture can be in the tree while hidden, so finding it is not enough; one of its nodes must
// be visible.
bool fullMarkShown(const Event& root) {
    for (const Event& n : simtest::nodesShowing(root, "v_full.png"))
        if (n["visible"] == true) return true;
    return false;
}

// What differs between the mothers: where to tap to choose her, how many sparkle sounds her rub
// makes and the height at which the gel ends.
struct Mother {
    const char* name;
    const char* card;
    int rubSparkles;
    double rubbedAtY;
};

// GoogleTest finds this by its argument type and prints the name instead of the raw bytes.
void PrintTo(const Mother& m, std::ostream* out) { *out << m.name; }

class CheckupPlaythrough : public testing::TestWithParam<Mother> {};

TEST_P(CheckupPlaythrough, AllFiveTreatmentsFillTheBarAndUnlockTheExamination) {
    const Mother& mother = GetParam();
    const simtest::SimRun run =
        simtest::run(playthroughScript(mother.card), {"--settings", simtest::freshSettingsFile()});
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<std::string> scenes = run.scenes();
    // Only the last seven scenes are compared, so the screens before the phase selection may
    // change without failing this.
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 7, scenes.end()),
              (std::vector<std::string>{"level_screen", "level_1", "zoom_view2", "level_1", "zoom_view1", "level_1",
                                        "level_screen"}));

    // Stethoscope, rub, back from the baby zoom, back from the blood zoom, heart monitor.
    const double expected[] = {20, 40, 60, 80, 100};
    // The dumps are numbered in the order the script takes them, one after each treatment is
    // counted, so a dump added to the script in between shifts these indexes.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(percentIn(run.dump(i)), expected[i]) << "dump " << i;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fullMarkShown(run.dump(i)));
    EXPECT_TRUE(fullMarkShown(run.dump(4)));

    EXPECT_EQ(run.count("effect", {{"op", "play"}, {"file", "i have come for check up.mp3"}}), 1u)
        << "the opening prompt plays on the entry from the phase selection only";

    // "Completlevel" becomes 1 and is flushed at once; the bar unfolds 3 s later.
    const auto completion = run.events("setting", {{"key", "Completlevel"}});
    ASSERT_EQ(completion.size(), 1u);
    EXPECT_EQ(completion[0]["value"], 1);
    // The time at which the level was stored stands for the moment the bar became full; the flush
    // must carry the same time.
    const double fullAt = completion[0]["t"];
    EXPECT_FALSE(run.events("flush", {{"t", fullAt}}).empty());
    const auto unfold = run.times("effect", {{"op", "play"}, {"file", "joint tap.mp3"}});
    ASSERT_FALSE(unfold.empty());
    // Takes the first such sound of the whole run, so nothing earlier in the script may play it.
    // One frame of difference is allowed.
    EXPECT_NEAR(unfold.front() - fullAt, 3.0, 1.0 / 60);

    // The rub: its sparkles together 0.6 s after it (before the scanner's), and where the gel ends.
    const auto gelArrived = run.times("effect", {{"op", "play"}, {"file", "8 cream.mp3"}});
    // There must be a single arrival, since its time opens the 3 s window in which the rub's
    // sparkles are counted. The same sound outside the window is left out.
    ASSERT_EQ(gelArrived.size(), 1u);
    int rubSparkles = 0;
    for (double t : run.times("effect", {{"op", "play"}, {"file", "ribbon tap.mp3"}}))
        rubSparkles += t > gelArrived[0] && t < gelArrived[0] + 3.0;
    EXPECT_EQ(rubSparkles, mother.rubSparkles);
    const auto gel = simtest::nodesShowing(run.dump(1), "Tube_Cream_4.png");
    ASSERT_EQ(gel.size(), 1u);
    EXPECT_EQ(gel[0]["y"], mother.rubbedAtY);

    // The phase selection built by the menu button offers the examination.
    const auto examination = simtest::nodesShowing(run.dump(-1), "for_level_Phase_2.png");
    ASSERT_EQ(examination.size(), 1u);
    // Full opacity is taken as the sign that the phase is open.
    EXPECT_EQ(examination[0]["opacity"], 255);
}

// The first mother's tap is replaced by the same coordinates, so her run follows the script as
// written. The lambda ends each test's name with First or Fourth instead of an index.
INSTANTIATE_TEST_SUITE_P(Mothers, CheckupPlaythrough,
                         testing::Values(Mother{"First", "221 697", 1, 410}, Mother{"Fourth", "590 400", 2, 430}),
                         [](const testing::TestParamInfo<Mother>& info) { return std::string(info.param.name); });

}  // namespace
