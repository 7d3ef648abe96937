#include <algorithm>

#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/completion_sparkle.h"
#include "game/phases/frame/phase_completion.h"
#include "game/shared/game_state.h"

namespace game {

namespace {

// A task's 20 % is taken once: when it is done and its token is ready; the token then
// counts it.
struct ProgressTask {
    bool CheckupProgress::*done;
    ProgressToken CheckupProgress::*token;
    ProgressToken ready;
    ProgressToken counted;
};

constexpr ProgressToken kReady = ProgressToken::Ready;
constexpr ProgressToken kCounted = ProgressToken::Counted;
const ProgressTask kProgressTasks[] = {
    {&CheckupProgress::first, &CheckupProgress::l1_t1, kReady, kCounted},
    {&CheckupProgress::second, &CheckupProgress::for_l1, kReady, kCounted},
    {&CheckupProgress::third, &CheckupProgress::l1_t3, kReady, kCounted},
    {&CheckupProgress::forth, &CheckupProgress::for_l2, ProgressToken::ScanReady, ProgressToken::ScanCounted},
    {&CheckupProgress::fifth, &CheckupProgress::l1_t5, kReady, kCounted},
};

constexpr double kBarOpensAtFullTouchEnd = 0.1;

}  // namespace

void level_1::all() {
    for (const ProgressTask& task : kProgressTasks) {
        CheckupProgress& p = gameState.checkup;
        if (p.*task.done && p.*task.token == task.ready) {
            progress.step();
            p.*task.token = task.counted;
        }
    }
    if (!progress.isFull()) return;

    if (fullCounter == 1) {
        completePhase(settings, progress);
        ++fullCounter;
        return;
    }
    progress.showFullMark();
    settings.stopCues();
    settings.restoreMenuButtonScale();
    recordCompletedPhase(settings.style().phase);
}

// Only reached when every tool has been used again in one visit; the bar at 100 % is the
// usual end of the phase.
void level_1::checkEndOfPhase() {
    if (!std::all_of(toolSet.begin(), toolSet.end(), [](const Tool& t) { return t.task; })) return;
    if (endOfPhaseCounter == 1) {
        if (endOfPhaseOnce) {
            settings.scheduleSettingAction(kBarOpensAtFullTouchEnd);
            endOfPhaseOnce = false;
        }
        ++endOfPhaseCounter;
        return;
    }
    ++endOfPhaseCounter;
    if (!endOfPhaseOnce) unscheduleAllSelectors();
}

void level_1::touch() { setTouchEnabled(true); }

void level_1::tool_completion_p() { sparkle = playCompletionSparkle(*this); }

}  // namespace game
