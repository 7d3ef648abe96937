#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Script pieces that walk the front end: each starts where the one before ends.
namespace simtest::path {

// The splash hands over to the title at 2.0 s.
inline constexpr const char* kToTitle = "wait 2\n";
// The play button has risen by 3.5 s after the title is built.
inline constexpr const char* kTitleToMother = "wait 4\ntap 493 358\n";
// The cards have flown in 2.2 s after the mother selection is built; the first card leads on 2.0 s after the tap.
inline constexpr const char* kMotherToPhase = "wait 2.5\ntap 221 697\nwait 2.1\n";
// The phase cards and buttons have flown in.
inline constexpr const char* kPhaseSettled = "wait 2.5\n";

// Points of buttons, once they rest.
inline constexpr const char* kTitleLanguageButton = "630 450";
inline constexpr const char* kSelectionLanguageButton = "230 895";
inline constexpr const char* kSelectionBackButton = "100 895";

// The mother cards of the mother selection, by mother 1..4.
inline const char* const kMotherCards[] = {"221 697", "590 697", "221 400", "590 400"};

// From the launch to the settled phase selection, having chosen the given mother.
inline std::string toPhaseSelection(int mother = 1) {
    return std::string(kToTitle) + kTitleToMother + "wait 2.5\ntap " + kMotherCards[mother - 1] + "\nwait 2.1\n" +
           kPhaseSettled;
}

// A play-through file that starts on the settled phase selection, played from the launch.
inline std::string fromLaunch(const char* playthroughFile) {
    std::ifstream in(playthroughFile);
    std::stringstream text;
    text << in.rdbuf();
    return toPhaseSelection() + text.str();
}

}  // namespace simtest::path
