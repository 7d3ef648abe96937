#pragma once

// Script pieces and dump readers for the examination's scenario tests. Points are design-space
// points; every drag below ends where the tool covers its target.

#include <string>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace exam {

using simtest::Event;
using simtest::SimRun;

using simtest::path::toPhaseSelection;

// On into the examination; the scene is built in the frame after the tap, 0.8 s before its
// opening prompt.
inline std::string enterWith(int mother) { return toPhaseSelection(mother) + "tap 590 697\n"; }
// Enters and lets the opening prompt and the mother's first expressions pass.
inline std::string settledWith(int mother) { return enterWith(mother) + "wait 5\n"; }
inline const std::string kSettled = settledWith(1);

// Panel icons, where a touch picks the tool.
inline constexpr const char* kMeterIcon = "128 161";
inline constexpr const char* kEcgIcon = "268 146";
inline constexpr const char* kThermometerIcon = "410 146";
inline constexpr const char* kSalineIcon = "590 90";
inline constexpr const char* kMaskIcon = "705 120";

// Drags that bring each tool onto its target (for the saline, the standard mothers' target).
inline constexpr const char* kMeterOntoArm = "drag 128 161 231 439 1\n";
inline constexpr const char* kEcgOntoChest = "drag 268 146 187.5 404.5 1\n";
inline constexpr const char* kThermometerOntoHead = "drag 410 146 35.5 771.5 1\n";
inline constexpr const char* kSalineIntoArm = "drag 590 90 521.5 459.5 1\n";
inline constexpr const char* kMaskOntoFace = "drag 705 120 440 622.5 1\n";
// Six taps on the bulb of a mother 1 to 3.
inline std::string sixPumps(const char* bulb = "611 289") {
    std::string s;
    for (int k = 0; k < 6; ++k) s += std::string("tap ") + bulb + "\nwait 0.3\n";
    return s;
}

// Runs a script of the examination's with the check-up completed before, so that the
// examination's card is open.
inline SimRun run(const std::string& script, int completedBefore = 1) {
    return simtest::runWithCompleted(script, completedBefore);
}

// The play-through file, which starts on the phase selection, from the launch.
inline std::string playthroughScript() { return simtest::path::fromLaunch(EXAMINATION_PLAYTHROUGH); }

// --- reading dumps ------------------------------------------------------------------------

using simtest::at;
using simtest::menuHolding;
using simtest::opacity;
using simtest::percent;
using simtest::picture;

inline bool shown(const Event& node) { return node.is_object() && node["visible"].get<bool>(); }

// The five icons' codes, in panel order.
inline std::vector<int> iconCodes(const Event& root) {
    std::vector<int> out;
    for (const char* file : {"Chack_B.P_Machin_Panel.png", "HartBit_Type_Machin_On_Panel.png",
                             "Head-Controller_Panel.png", "Pip_Machin__Panel.png", "Mask_Use copy 2.png"})
        out.push_back(opacity(picture(root, file)));
    return out;
}

// What happened from the first entry into the examination on (the front end plays sounds too).
inline SimRun inExamination(const SimRun& r) {
    SimRun out{r.status, r.err, {}};
    bool entered = false;
    for (const Event& e : r.trace) {
        entered = entered || (e["ev"] == "scene" && e["name"] == "New_Phase2");
        if (entered) out.trace.push_back(e);
    }
    return out;
}

// How often the effect was played in the part of a run.
inline std::size_t played(const SimRun& part, const std::string& file) {
    return part.count("effect", {{"op", "play"}, {"file", file}});
}
// How often the effect was played in the examination.
inline std::size_t plays(const SimRun& r, const std::string& file) { return played(inExamination(r), file); }

}  // namespace exam
