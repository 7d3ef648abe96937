/*
 * Rewrites the done flags and tokens in gameState.checkup so that level_1::all can step a new bar
 * for the tasks already counted.
 */
#include "game/phases/checkup/checkup_tasks.h"

#include "game/shared/game_state.h"

namespace game {

namespace {

void rearm(bool& done, ProgressToken& token) {
    // Must read the old token before the next line overwrites it; swapped, no task would stay
    // done.
    done = token == ProgressToken::Counted;
    token = ProgressToken::Ready;
}

}  // namespace

void rearmCountedTasks() {
    CheckupProgress& p = gameState.checkup;
    rearm(p.first, p.l1_t1);
    rearm(p.third, p.l1_t3);
    rearm(p.fifth, p.l1_t5);
}

void rearmEveryCountedTask() {
    rearmCountedTasks();
    CheckupProgress& p = gameState.checkup;
    if (p.for_l1 == ProgressToken::Counted) {
        p.second = true;
        p.for_l1 = ProgressToken::Ready;
    }
    if (p.for_l2 == ProgressToken::ScanCounted) {
        p.forth = true;
        p.for_l2 = ProgressToken::ScanReady;
    }
}

}  // namespace game
