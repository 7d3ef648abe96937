#pragma once

// Script pieces and dump readers for the delivery's scenario tests. Points are design-space
// points; every drag below ends with the tool centred on its target.

#include <string>
#include <vector>

#include "front_end_paths.h"
#include "sim_harness.h"

namespace delivery_test {

using simtest::Event;
using simtest::SimRun;

using simtest::path::toPhaseSelection;

// On into the delivery; the scene is built in the frame after the tap.
inline std::string enterWith(int mother) { return toPhaseSelection(mother) + "tap 221 400\n"; }
// The baby is born 12.5 s after the build and cries from 1.0 s later.
inline std::string bornWith(int mother) { return enterWith(mother) + "wait 14\n"; }
inline const std::string kBorn = bornWith(1);

// Drags from each tool's slot that bring it onto its target, and one that stops short.
inline constexpr const char* kFirstClipOn = "drag 129 203 384 484 1\nwait 0.5\n";
inline constexpr const char* kSecondClipOn = "drag 252 203 595 365 1\nwait 0.5\n";
inline constexpr const char* kCutterOn = "drag 386 203 430 455 1\n";
inline constexpr const char* kBandageOn = "drag 510 203 391 476 1\nwait 0.5\n";
// The cut keeps touches off for 3.0 s.
inline const std::string kCut = std::string(kFirstClipOn) + kSecondClipOn + kCutterOn + "wait 3.5\n";
inline const std::string kBandaged = kCut + kBandageOn;
// The three strokes of the blanket: from its slot onto the first piece, then inside the second
// and the third piece.
inline constexpr const char* kStroke1 = "drag 655 180 383 532 1\nwait 0.3\n";
inline constexpr const char* kStroke2 = "drag 452 515 560 600 0.5\nwait 0.3\n";
inline constexpr const char* kStroke3 = "drag 480 200 480 350 0.5\n";
inline const std::string kWrapped = kBandaged + kStroke1 + kStroke2 + kStroke3;

// Runs a script with the examination completed before, so that the delivery's card is open.
inline SimRun run(const std::string& script, int completedBefore = 2) {
    return simtest::runWithCompleted(script, completedBefore);
}

// The play-through file, which starts on the phase selection, from the launch.
inline std::string playthroughScript() { return simtest::path::fromLaunch(DELIVERY_PLAYTHROUGH); }

// --- reading dumps ------------------------------------------------------------------------

using simtest::at;
using simtest::menuHolding;
using simtest::opacity;
using simtest::percent;
using simtest::picture;

inline bool shown(const Event& node) { return node.is_object() && node["visible"].get<bool>() && node["sx"] != 0; }

// The in-use sprites of the tools on the cord.
inline Event firstClip(const Event& root) { return picture(root, "use-clip-_1.png"); }
inline Event secondClip(const Event& root) { return picture(root, "use-clip-_2.png"); }
// The bandage's panel icon (z 11) and its in-use sprite of the same picture, which a dump lists
// in drawing order: after the icon at z 11 (idle) or 15 (dragged), before it at z 10 (on the navel).
inline Event bandage(const Event& root) {
    const simtest::Trace both = simtest::nodesShowing(root, "Bandage_Panel.png");
    if (both.size() != 2) return Event();
    return both[0]["z"] == 10 ? both[0] : both[1];
}
inline Event bandageIcon(const Event& root) {
    const simtest::Trace both = simtest::nodesShowing(root, "Bandage_Panel.png");
    if (both.size() != 2) return Event();
    return both[0]["z"] == 10 ? both[1] : both[0];
}

// What happened from the first entry into the delivery on (the front end plays sounds too).
inline SimRun inDelivery(const SimRun& r) {
    SimRun out{r.status, r.err, {}};
    bool entered = false;
    for (const Event& e : r.trace) {
        entered = entered || (e["ev"] == "scene" && e["name"] == "level_3");
        if (entered) out.trace.push_back(e);
    }
    return out;
}
inline std::size_t played(const SimRun& part, const std::string& file) {
    return part.count("effect", {{"op", "play"}, {"file", file}});
}
inline std::size_t plays(const SimRun& r, const std::string& file) { return played(inDelivery(r), file); }
// When the delivery was built (its scene event).
inline double builtAt(const SimRun& r) {
    const std::vector<double> t = r.times("scene", {{"name", "level_3"}});
    return t.empty() ? -1 : t.front();
}

}  // namespace delivery_test
