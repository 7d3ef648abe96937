#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/geometry.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/phases/frame/tool_pair.h"

// Where each check-up tool lives and works and how it behaves in the hand, in design-space
// points. The scene's handlers run one flow over these rows and keep the order of their steps.
namespace game::checkup {

// The tools in panel order; the touch handlers visit them in this order.
enum class ToolId { Stethoscope, Injection, Tube, Scanner, Monitor };
inline constexpr std::size_t kToolCount = 5;
inline constexpr ToolId kAllTools[kToolCount] = {ToolId::Stethoscope, ToolId::Injection, ToolId::Tube, ToolId::Scanner,
                                                 ToolId::Monitor};

// Where a dragged picture stays beside the finger: with the finger above `lineY` it runs along
// that line, `rightOfFinger` to the right of the finger; with the finger left of `columnX` it is
// pinned at `pinnedX`, at the finger's height.
struct FollowLimits {
    float lineY;
    float rightOfFinger;
    float columnX;
    float pinnedX;
};

// A hint hand: where it rests and the two points it shuttles between.
struct CheckupHint {
    engine::Vec2 rest;
    engine::Vec2 a;
    engine::Vec2 b;
    int z;
};

// A tool's voice prompt at its pick-up, played once until its latch is re-armed.
struct CheckupPrompt {
    const char* file;  // null: the tool has no prompt
    PromptKeys keys;
    double delay;
    Rearm rearm;
};

// The in-use sprite's z-order while it is dragged.
inline constexpr int kDragZ = 10;

// A row says what is particular to its tool; the defaults are what most tools do.
struct CheckupTool {
    ToolLayout layout;
    int iconCode = tool_code::checkup::available;
    int inUseCode = tool_code::checkup::available;

    // Picked up, the in-use sprite shows at the finger plus the offset, put at `pickUpZ`
    // if there is one.
    engine::Vec2 dragOffset;
    std::optional<int> pickUpZ = std::nullopt;

    // On every move: it follows the finger (or moves only by its limits), is put at `dragZ`
    // if there is one, and may put the other tools back on the panel. A tool that drags only
    // in hand stops once another has been taken in hand.
    bool followsFinger = true;
    std::optional<FollowLimits> limits = std::nullopt;
    std::optional<int> dragZ = kDragZ;
    bool homesOtherTools = false;
    bool dragsOnlyInHand = false;

    // Covering the arrival target during a move, it snaps to its working position if it has
    // one and plays its arrival sound.
    engine::Vec2 arrivalTarget;
    std::optional<engine::Vec2> working = std::nullopt;
    const char* arrivalSound = nullptr;

    // Lifted over the release target after arriving, it starts its treatment; a tool that
    // starts on arrival instead goes home and stays locked only over its release target.
    // Lifted elsewhere, it goes home: icon shown, in-use sprite hidden, and as flagged back
    // to its idle z-order or to its start.
    bool startsOnArrival = false;
    engine::Vec2 releaseTarget;
    bool homeRestoresZ = false;
    bool homeRestoresInUse = false;

    CheckupHint hint;
    CheckupPrompt prompt = {nullptr, {}, 0, {}};
};

extern const std::array<CheckupTool, kToolCount> kTools;

inline const CheckupTool& layoutOf(ToolId id) { return kTools[std::size_t(id)]; }

// The hands were added in this order, which is their drawing order among equals.
inline constexpr ToolId kHintHandsInBuildOrder[kToolCount] = {ToolId::Stethoscope, ToolId::Injection, ToolId::Tube,
                                                              ToolId::Monitor, ToolId::Scanner};

// The hand that points from the scanner to the gel tube while the gel is not yet spread.
inline constexpr CheckupHint kGelFirstHint{{415, 331}, {415, 312}, {415, 331}, 20};
inline constexpr float kGelFirstHandRotation = -90;

}  // namespace game::checkup
