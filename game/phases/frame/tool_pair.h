#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "game/phases/frame/hint_hand.h"
#include "game/phases/frame/prompt_latch.h"

namespace game {

// Tool state codes: a tool's state is carried by the opacity of its sprites, and touch
// handlers compare it exactly. Drawn, 245 and 254 look opaque, 150 and 160 dimmed.
namespace tool_code {
namespace checkup {
inline constexpr int available = 245;
inline constexpr int held = 254;
inline constexpr int done = 150;         // used up for this visit, or not usable now
inline constexpr int notUnlocked = 160;  // the scanner before the gel is spread
}  // namespace checkup
namespace examination {
inline constexpr int available = 255;
inline constexpr int blocked = 250;  // another tool is at work
}  // namespace examination
}  // namespace tool_code

// A tool: its panel icon at its home on the tool panel and the in-use sprite shown while it
// is dragged or working. Plain pointers; the scene layer owns the sprites. Positions are in
// the layer's coordinates (design-space points). What a phase keeps per tool
// besides (arrived, locked, ...) is in PhaseTool, below.
//
//   // touch begin
//   if (touches(*stethoscope.icon, p) && stethoscope.hasCode(tool_code::checkup::available))
//       stethoscope.pickUp(p + offset, 10);
//   // touch move
//   if (stethoscope.dragTo(p + offset, 10, targetSquare(385, 515))) stethoscope.lockAt(working);
//   // touch end, not arrived and not locked
//   stethoscope.sendHome();
struct ToolPair {
    engine::Sprite* icon = nullptr;
    engine::Sprite* inUse = nullptr;
    engine::Vec2 home;  // the icon's place on the panel
    int idleZ = 0;      // the in-use sprite's z-order while it is not dragged

    bool hasCode(int code) const { return icon->opacity() == code; }
    bool inUseHasCode(int code) const { return inUse->opacity() == code; }
    void setCode(int code);
    // Hides the icon and shows the in-use sprite at the point, lifted to the drag z-order.
    void pickUp(engine::Vec2 at, int dragZ);
    // Keeps the icon hidden and the in-use sprite under the finger.
    void follow(engine::Vec2 at);
    bool arrivedAt(const engine::Rect& target) const;
    // One drag step: follows the finger at the drag z-order; true once it meets the target.
    bool dragTo(engine::Vec2 at, int dragZ, const engine::Rect& target);
    // Snaps the in-use sprite to its working position.
    void lockAt(engine::Vec2 working);
    // Icon shown at home, in-use sprite hidden where it is.
    void showIconOnly();
    // At once, without animation or sound: icon shown at home, in-use sprite hidden at its
    // idle z-order.
    void sendHome();
};

// A tool of a phase scene: its sprites and the state every phase keeps per tool. A scene that
// keeps more (a held code, a progress token) adds it in a record of its own derived from this.
struct PhaseTool {
    ToolPair pair;
    HintHand hand;         // where the scene points at the tool's target with a hand
    PromptLatch latch;     // where the tool has a voice prompt
    bool locked = false;   // at its working position: no longer follows the finger
    bool arrived = false;  // reached its target during the current drag
    bool inHand = false;   // taken in hand and not yet released
    bool task = false;     // its treatment was completed in this scene instance
};

// The pictures of a tool as the check-up lays them out, in design-space points.
struct ToolLayout {
    const char* iconFile;
    engine::Vec2 home;
    int iconZ;
    const char* inUseFile;
    engine::Vec2 inUseStart;
    int inUseZ;
};

// Adds the icon, then the in-use sprite (hidden), both at the design scale with `code`.
ToolPair addToolPair(engine::Node& layer, const ToolLayout& layout, int code);

}  // namespace game
