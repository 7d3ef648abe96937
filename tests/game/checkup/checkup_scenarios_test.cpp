#include "../front_end_paths.h"
#include "../sim_harness.h"

namespace {

using namespace simtest::path;

// From the launch to the first mother's check-up, 1 s after it was built.
std::string toCheckup() {
    return std::string(kToTitle) + kTitleToMother + kMotherToPhase + kPhaseSettled + "tap 221 697\nwait 1\n";
}

struct IdleCase {
    const char* name;
    const char* script;   // after the check-up has been entered
    std::size_t prompts;  // of each idle prompt
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class CheckupIdlePrompts : public testing::TestWithParam<IdleCase> {};

TEST_P(CheckupIdlePrompts, PlayAtSeventySeventyFiveAndEightySecondsOnlyWithoutATouchEnd) {
    const simtest::SimRun run =
        simtest::run(toCheckup() + GetParam().script, {"--settings", simtest::freshSettingsFile()});
    ASSERT_EQ(run.status, 0) << run.err;
    const double builtAt = run.times("scene", {{"name", "level_1"}}).at(0);
    const std::pair<const char*, double> prompts[] = {
        {"lets continue.mp3", 70}, {"waiting for your help.mp3", 75}, {"where are you.mp3", 80}};
    for (const auto& [file, at] : prompts) {
        const auto times = run.times("effect", {{"op", "play"}, {"file", file}});
        ASSERT_EQ(times.size(), GetParam().prompts) << file;
        for (double t : times) EXPECT_NEAR(t - builtAt, at, 1.0 / 60) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, CheckupIdlePrompts,
                         testing::Values(IdleCase{"Untouched", "wait 81\n", 1},
                                         IdleCase{"FingerStillDown", "down 50 600\nwait 81\n", 1},
                                         IdleCase{"OneTapEarly", "tap 50 600\nwait 81\n", 0},
                                         IdleCase{"OneTapLate", "wait 60\ntap 50 600\nwait 21\n", 0}),
                         [](const testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

TEST(CheckupOpeningPrompt, PlaysOnEveryEntryFromThePhaseSelection) {
    // In, back to the phase selection with the back key, and in again.
    const std::string script = toCheckup() + "back\n" + kPhaseSettled + "tap 221 697\nwait 1\n";
    const simtest::SimRun run = simtest::run(script, {"--settings", simtest::freshSettingsFile()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto builds = run.times("scene", {{"name", "level_1"}});
    const auto prompts = run.times("effect", {{"op", "play"}, {"file", "i have come for check up.mp3"}});
    ASSERT_EQ(builds.size(), 2u);
    ASSERT_EQ(prompts.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(prompts[i] - builds[i], 0.8, 1.0 / 60);
}

// The treatments as the play-through gives them.
constexpr const char* kStethoscope = "drag 135 155 135 500 1\nwait 4.5\n";
constexpr const char* kGel = "drag 410 165 460 320 1\nwait 1.5\ntap 373 410\nwait 1\n";
constexpr const char* kScanIntoTheBabyZoom =
    "down 525 100\nwait 0.2\nmove 450 300\nframes 1\nmove 370 450\nwait 0.5\nup 370 450\nwait 0.5\n";

// Left by the back key, the baby zoom hands back the bar as it was, without the scan; the gel
// is gone, so the gel and the scan can be given again and the back button then counts it.
TEST(CheckupZoomBackKey, KeepsWhatWasCountedAndLetsTheScanBeGivenAgain) {
    const std::string script = toCheckup() + kStethoscope + kGel + kScanIntoTheBabyZoom + "back\nframes 1\ndump\n" +
                               kGel + kScanIntoTheBabyZoom + "tap 106 918\nframes 1\ndump\n";
    const simtest::SimRun run = simtest::run(script, {"--settings", simtest::freshSettingsFile()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.count("scene", {{"name", "zoom_view2"}}), 2u);
    EXPECT_EQ(simtest::percent(run.dump(0)), 40);
    EXPECT_EQ(simtest::percent(run.dump(1)), 60);
}

// The scanner's arrival hides the gel and marks the scan; lifting the finger at once, or
// within the 0.2 s before the baby zoom opens, must not drop the hand-over.
TEST(CheckupScanner, LiftingTheFingerRightAfterTheArrivalStillOpensTheBabyZoom) {
    for (const char* lift : {"", "frames 1\n", "wait 0.1\n", "frames 11\n"}) {
        const std::string script = toCheckup() + kGel +
                                   "down 525 100\nwait 0.2\nmove 450 300\nframes 1\nmove 370 450\n" + lift +
                                   "up 370 450\nwait 0.5\n";
        const simtest::SimRun run = simtest::run(script, {"--settings", simtest::freshSettingsFile()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.count("scene", {{"name", "zoom_view2"}}), 1u) << "lifted after '" << lift << "'";
    }
}

}  // namespace
