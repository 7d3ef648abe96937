#include "game/phases/checkup/checkup_tasks.h"

#include "game/shared/game_state.h"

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

} // namespace game
