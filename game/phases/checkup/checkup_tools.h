#pragma once

#include <array>

#include "engine/geometry.h"
#include "game/phases/frame/prompt_latch.h"
#include "game/phases/frame/tool_pair.h"

namespace game {

// The check-up's tools in panel order; touch handlers visit them in this order.
enum Tool { Stethoscope, Injection, Tube, Scanner, Monitor, kToolCount };

// Where a check-up tool lives and works, in design-space points.
struct CheckupTool {
    ToolLayout layout;
    int iconCode;
    int inUseCode;
    engine::Vec2 dragOffset;       // from the finger to the in-use sprite
    engine::Vec2 arrivalTarget;    // tested while dragging
    engine::Vec2 releaseTarget;    // tested when the finger lifts
    engine::Vec2 workingPosition;  // where the in-use sprite snaps on arrival
};

extern const std::array<CheckupTool, kToolCount> kCheckupTools;

// The in-use sprite's z-order while it is dragged.
inline constexpr int kToolDragZ = 10;

// The stethoscope's prompt, which its arrival and its release also cancel.
inline constexpr PromptKeys kStethoPromptKeys{"tool1_sound_sch", "for_sound_t1"};

// A check-up hint hand: where it rests and the two points it shuttles between.
struct CheckupHint {
    engine::Vec2 rest;
    engine::Vec2 a;
    engine::Vec2 b;
    int z;
};

enum Hint { StethoHint, InjHint, GelHint, MonitorHint, SonoHint, GelFirstHint, kHintCount };

extern const std::array<CheckupHint, kHintCount> kCheckupHints;

}  // namespace game
