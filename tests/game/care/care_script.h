#pragma once

// Script pieces and dump readers for the new-born care's scenario tests. Points are
// design-space points.

#include <string>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace care_test {

using simtest::Event;
using simtest::SimRun;

using simtest::path::toPhaseSelection;

// Into the care: the scene is built in the frame after the tap.
inline std::string enter(int mother = 1) { return toPhaseSelection(mother) + "tap 590 400\nwait 1\n"; }

// Drags that bring each tool onto its target, and the taps that treat there.
inline constexpr const char* kDropperOntoLeftEye = "drag 128 161 337 717 1\n";
inline constexpr const char* kLeftDrop = "tap 342 824\n";
inline constexpr const char* kDropperOntoRightEye = "drag 128 161 457 717 1\n";
inline constexpr const char* kRightDrop = "tap 457 824\n";
// The tissue onto the nose, kept there `hold` seconds, then lifted.
inline std::string tissueRub(double hold) {
    return "down 268 146\nframes 1\nmove 330 400\nframes 1\nmove 396 625\nframes 1\nmove 397 626\nwait " +
           std::to_string(hold) + "\nup 397 626\n";
}
inline constexpr const char* kTubeOntoSpot[4] = {"drag 394 188 253 482 1\n", "drag 394 188 458 446 1\n",
                                                 "drag 394 188 272 342 1\n", "drag 394 188 364 549 1\n"};
inline constexpr const char* kCreamTap[4] = {"tap 329 503\n", "tap 524 470\n", "tap 348 369\n", "tap 420 566\n"};
inline constexpr const char* kThermometerOntoHead = "drag 522 146 55 741 1\n";
inline constexpr const char* kIceBagOntoHead = "drag 669 150 401 717 1\n";

inline std::string bothEyes() {
    return std::string(kDropperOntoLeftEye) + kLeftDrop + "wait 3.2\n" + kDropperOntoRightEye + kRightDrop +
           "wait 3.2\n";
}
inline std::string allCream() {
    std::string s;
    for (int n = 0; n < 4; ++n) s += std::string(kTubeOntoSpot[n]) + kCreamTap[n] + "wait 2.2\n";
    return s;
}

// Runs a script with the delivery completed before, so that the care's card is open.
inline SimRun run(const std::string& script, int completedBefore = 3) {
    return simtest::runWithCompleted(script, completedBefore);
}

// The play-through file, which starts on the phase selection, from the launch.
inline std::string playthroughScript() { return simtest::path::fromLaunch(CARE_PLAYTHROUGH); }

// --- reading dumps ------------------------------------------------------------------------

using simtest::menuHolding;
using simtest::opacity;
using simtest::percent;
using simtest::picture;

inline bool shown(const Event& node) { return node.is_object() && node["visible"].get<bool>(); }

// The five icons' opacities, in panel order.
inline std::vector<int> iconCodes(const Event& root) {
    std::vector<int> out;
    for (const char* file : {"Eye_Deoper_Panel.png", "tissue_box.png", "Tube_Panel.png", "Head_Contral_1_Panel.png",
                             "Head_Contral_2_Panel.png"})
        out.push_back(opacity(picture(root, file)));
    return out;
}

}  // namespace care_test
