#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

// The voice prompts speak the language the title shows: the stored pick, else the device
// language. The game names its prompts one way; the trace's `played` says which version spoke.
namespace {

using simtest::SimRun;
namespace path = simtest::path;
using Strings = std::vector<std::string>;

struct Language {
    int index;
    const char* deviceCode;
    const char* folder;  // the voices' folder in the pack; empty for the files as named
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.index << " (" << l.deviceCode << ")"; }

const Language kLanguages[] = {
    {0, "zh", "voices/zh"}, {1, "fr", "voices/fr"}, {2, "de", "voices/de"}, {3, "es", "voices/es"},
    {4, "ru", "voices/ru"}, {5, "ko", "voices/ko"}, {6, "ja", "voices/ja"}, {7, "nl", "voices/nl"},
    {8, "ar", "voices/ar"}, {9, "hi", "voices/hi"}, {10, "en", ""},
};

// The check-up's opening prompt and its stethoscope's, then the opening prompt of each
// other phase, all unlocked: each phase is entered from the phase selection and left by the
// back key.
const Strings kPrompts = {"i have come for check up.mp3", "check babys heart beat.mp3",
                          "i need further examination.mp3", "Oooo its delivery time.mp3",
                          "Oh the baby has got heart.mp3"};

std::string everyPhase() {
    std::string s = path::toPhaseSelection();
    s += "tap 221 697\nwait 1.5\ndrag 135 155 135 500 1\nwait 0.5\nback\n";
    s += path::kPhaseSettled;
    for (const char* card : {"590 697", "221 400", "590 400"})
        s += std::string("tap ") + card + "\nwait 5\nback\n" + path::kPhaseSettled;
    return s;
}

// The file that played for each prompt, in the order of kPrompts (the first time each played).
Strings playedFor(const SimRun& run) {
    Strings out;
    for (const std::string& prompt : kPrompts) {
        const auto plays = run.events("effect", {{"op", "play"}, {"file", prompt}});
        if (plays.empty()) {
            out.push_back("(not played) " + prompt);
            continue;
        }
        out.push_back(plays.front().value("played", prompt));
    }
    return out;
}

Strings expectedFor(const Language& l) {
    Strings out;
    for (const std::string& prompt : kPrompts) out.push_back(*l.folder ? std::string(l.folder) + "/" + prompt : prompt);
    return out;
}

class VoiceLanguage : public testing::TestWithParam<Language> {};

TEST_P(VoiceLanguage, TheDeviceLanguageSpeaksEveryPhase) {
    const Language& l = GetParam();
    const SimRun r = simtest::run(everyPhase(), {"--lang", l.deviceCode, "--set", "Completlevel=3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(playedFor(r), expectedFor(l));
}

TEST_P(VoiceLanguage, AStoredPickSpeaksWhateverTheDeviceLanguage) {
    const Language& l = GetParam();
    // A device language other than the pick, so that only the pick can choose.
    const char* device = l.index == 1 ? "de" : "fr";
    const SimRun r =
        simtest::run(everyPhase(), {"--lang", device, "--set", "Completlevel=3", "--set", "IsLocalAppLanguage=true",
                                    "--set", "MyMultiLanguageID=" + std::to_string(l.index)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(playedFor(r), expectedFor(l));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageIndex, VoiceLanguage, testing::ValuesIn(kLanguages));

TEST(VoiceLanguage, AnUnknownDeviceLanguageOrPickSpeaksEnglish) {
    const Language english{10, "en", ""};
    for (const Strings& args : {Strings{"--lang", "sw"}, Strings{"--lang", "it"},
                                Strings{"--set", "IsLocalAppLanguage=true", "--set", "MyMultiLanguageID=99"}}) {
        Strings all = args;
        all.insert(all.end(), {"--set", "Completlevel=3"});
        const SimRun r = simtest::run(everyPhase(), all);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(playedFor(r), expectedFor(english)) << args[1];
        for (const auto& e : r.events("effect")) EXPECT_FALSE(e.contains("played")) << e.dump();
    }
}

// A pick in the overlay restarts the title, and the prompts speak the new language from there.
TEST(VoiceLanguage, APickTakesEffectWithTheTitleItRestarts) {
    const std::string pickJapanese =
        std::string(path::kToTitle) + "wait 4\ntap " + path::kTitleLanguageButton + "\nwait 0.5\ntap 180 400\n";
    const SimRun r = simtest::run(
        pickJapanese + path::kTitleToMother + path::kMotherToPhase + path::kPhaseSettled + "tap 221 697\nwait 1.5\n",
        {"--lang", "fr"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.count("scene", {{"name", "HelloWorld"}}), 2u);
    const auto opening = r.events("effect", {{"op", "play"}, {"file", "i have come for check up.mp3"}});
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].value("played", ""), "voices/ja/i have come for check up.mp3");
}

}  // namespace
