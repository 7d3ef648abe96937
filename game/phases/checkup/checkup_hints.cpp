/*
 * Runs the pointing hands that show where a held tool should go. Picking up a tool calls
 * startHint, which schedules a repeating tick, and each tick sends that tool's hand off again with
 * point. The ticks go on until they are unscheduled, so hiding a hand does not end its hint.
 */
#include "game/phases/checkup/checkup.h"

namespace game {

namespace {
using checkup::ToolId;
// While a tool is held its hand gets a new shuttle this often; the moves overlap.
constexpr double kHintInterval = 0.2;
}  // namespace

void level_1::stetho_sch() { schedule<&level_1::stetho_hint>(kHintInterval); }
void level_1::inj_sch() { schedule<&level_1::inj_hint>(kHintInterval); }
void level_1::cream_sch() { schedule<&level_1::cream_hint>(kHintInterval); }
void level_1::sono_hint_sch() { schedule<&level_1::sono_hint>(kHintInterval); }
void level_1::cardio_hint_sch() { schedule<&level_1::cardio_hint>(kHintInterval); }
// The starter here is hint2_sch1, and hint2_sch is the repeating tick it schedules.
void level_1::hint2_sch1() { schedule<&level_1::hint2_sch>(kHintInterval); }

void level_1::startHint(ToolId id) {
    // The tool id is the index, so these entries must keep the order of ToolId.
    static constexpr Step kHintStarts[checkup::kToolCount] = {&level_1::stetho_sch, &level_1::inj_sch,
                                                              &level_1::cream_sch, &level_1::sono_hint_sch,
                                                              &level_1::cardio_hint_sch};
    (this->*kHintStarts[std::size_t(id)])();
}

void level_1::stetho_hint() { tool(ToolId::Stethoscope).hand.point(); }

void level_1::inj_hint() {
    // Picking up the injection does not unschedule the other tools' ticks, so their hands are
    // hidden again on each run.
    tool(ToolId::Injection).hand.point();
    tool(ToolId::Stethoscope).hand.hide();
    tool(ToolId::Tube).hand.hide();
}

void level_1::cream_hint() {
    tool(ToolId::Tube).hand.point();
    tool(ToolId::Stethoscope).hand.hide();
    tool(ToolId::Injection).hand.hide();
}

void level_1::sono_hint() { tool(ToolId::Scanner).hand.point(); }
void level_1::cardio_hint() { tool(ToolId::Monitor).hand.point(); }
void level_1::hint2_sch() { gelFirstHand.point(); }

}  // namespace game
