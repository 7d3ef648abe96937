#include "game/shared/game_state.h"
#include "game/phases/checkup/level_1.h"
#include "game/phases/frame/completion_sparkle.h"
#include "game/phases/frame/phase_completion.h"

namespace game {

namespace {

// A task's 20 % is taken once: when its task variable is set and its token holds the
// ready value; the token then moves on to ready + 1.
struct ProgressTask {
    bool* done;
    int* token;
    int ready;
};

const ProgressTask kProgressTasks[] = {
    {&first, &l1_t1, 1}, {&second, &for_l1, 1}, {&third, &l1_t3, 1}, {&forth, &for_l2, 3}, {&fifth, &l1_t5, 1},
};

constexpr double kBarOpensAtFullTouchEnd = 0.1;

} // namespace

void level_1::all() {
    for (const ProgressTask& task : kProgressTasks) {
        if (*task.done && *task.token == task.ready) {
            progress.step();
            ++*task.token;
        }
    }
    if (!progress.isFull()) return;

    progress.showFullMark();
    if (fullCounter == 1) {
        scheduleBarOpening<&level_1::SettingAction>(*this, settings, settings.style().openDelayAtCompletion);
        startMenuPulse<&level_1::jelly>(*this);
        ++fullCounter;
    } else {
        unschedule<&level_1::SettingAction>();
        unschedule<&level_1::jelly>();
        settings.restoreMenuButtonScale();
    }
    recordCompletedPhase(settings.style().phase);
}

// Only reached when every tool has been used again in one visit; the bar at 100 % is the
// usual end of the phase.
void level_1::checkEndOfPhase() {
    if (!(stethoDone && injectionDone && gelDone && scanDone && monitorDone)) return;
    if (endOfPhaseCounter == 1) {
        if (endOfPhaseOnce) {
            scheduleOnce<&level_1::SettingAction>(kBarOpensAtFullTouchEnd);
            endOfPhaseOnce = false;
        }
        ++endOfPhaseCounter;
        return;
    }
    ++endOfPhaseCounter;
    if (!endOfPhaseOnce) unscheduleAllSelectors();
}

void level_1::touch() {
    setTouchEnabled(true);
}

void level_1::tool_completion_p() {
    sparkle = playCompletionSparkle(*this);
}

void level_1::SettingAction() {
    settings.SettingAction();
}

void level_1::jelly() {
    settings.jelly();
}

} // namespace game
