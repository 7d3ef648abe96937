#include "game/phases/checkup/checkup.h"

namespace game {

namespace {
// While a tool is held its hand gets a new shuttle this often; the moves overlap.
constexpr double kHintInterval = 0.2;
}  // namespace

void level_1::stetho_sch() { schedule<&level_1::stetho_hint>(kHintInterval); }
void level_1::inj_sch() { schedule<&level_1::inj_hint>(kHintInterval); }
void level_1::cream_sch() { schedule<&level_1::cream_hint>(kHintInterval); }
void level_1::sono_hint_sch() { schedule<&level_1::sono_hint>(kHintInterval); }
void level_1::cardio_hint_sch() { schedule<&level_1::cardio_hint>(kHintInterval); }
void level_1::hint2_sch1() { schedule<&level_1::hint2_sch>(kHintInterval); }

void level_1::stetho_hint() { stethoHand.point(); }

void level_1::inj_hint() {
    injHand.point();
    stethoHand.hide();
    gelHand.hide();
}

void level_1::cream_hint() {
    gelHand.point();
    stethoHand.hide();
    injHand.hide();
}

void level_1::sono_hint() { sonoHand.point(); }
void level_1::cardio_hint() { monitorHand.point(); }
void level_1::hint2_sch() { gelFirstHand.point(); }

}  // namespace game
