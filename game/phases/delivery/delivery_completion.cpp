#include "game/phases/delivery/delivery.h"
#include "game/phases/frame/completion_sparkle.h"
#include "game/phases/frame/hit_test.h"
#include "game/phases/frame/phase_completion.h"

namespace game {

using namespace delivery;

void level_3::tool_completion_p() {
    sparkle = playCompletionSparkle(*this, kSparkleZ);
    babyHappy();
}

// At the end of every touch end. The baby's cycle slows to 5 s until the phase is complete;
// the end of the phase is taken once, later touch ends only count.
void level_3::checkCompletion() {
    if (completionCount == 1) babyExpressionsEvery(kExpressionsEveryBeforeCompletion);
    if (completionStage == 1) {
        unschedule<&level_3::tool_completion_p>();
        return;
    }
    if (completionStage != 2) return;
    if (completionCount > 1) {
        ++completionCount;
        settings.restoreMenuButtonScale();
        return;
    }
    scheduleOnce<&level_3::tool_completion_p>(kCompletionSparkleAfter);
    completePhase(settings, progress);
    ++completionCount;
}

// Shared steps of the handlers.

void level_3::cancelAllTimed() {
    unscheduleAllSelectors();
    cancelBabyTimed();
}

void level_3::setProgress(float percent) { progress.fill()->setPercentage(percent); }

engine::Rect level_3::targetOf(ToolId id) const {
    const engine::Vec2 target = layoutOf(id).target;
    return targetSquare(target.x, target.y);
}

void level_3::putOnTarget(ToolId id) {
    const engine::Vec2 target = layoutOf(id).target;
    tool(id).pair.inUse->setPosition(ds.point(target.x, target.y));
}

void level_3::cordIconsHome() {
    for (ToolId id : kCordTools) tool(id).pair.icon->setPosition(tool(id).pair.home);
}

void level_3::makeAvailable(ToolId id) { tool(id).pair.setCode(code::available); }

}  // namespace game
