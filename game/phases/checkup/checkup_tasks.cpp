#include "game/phases/checkup/checkup_tasks.h"

#include "game/app/game_state.h"

namespace game {

namespace {

void rearm(bool& done, int& token) {
    done = token >= 2;
    token = 1;
}

} // namespace

void rearmCountedTasks() {
    rearm(first, l1_t1);
    rearm(third, l1_t3);
    rearm(fifth, l1_t5);
}

void rearmEveryCountedTask() {
    rearmCountedTasks();
    // The injection's token is ready at 1, the scan's at 3; one more means counted.
    if (for_l1 == 2) {
        second = true;
        for_l1 = 1;
    }
    if (for_l2 == 4) {
        forth = true;
        for_l2 = 3;
    }
}

} // namespace game
