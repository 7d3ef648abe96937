#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace checkup;
using namespace tool_code::checkup;

constexpr float kEyesStopBelowY = 300;
constexpr double kScannerSparkleDelay = 0.2;
constexpr double kScannerZoomDelay = 0.2;

}  // namespace

void level_1::touchesMoved(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    progress.markIfFull();
    if (location.y <= kEyesStopBelowY) mother->fun_eyeRotateStop();

    if (!isHeld(ToolId::Stethoscope) && !stethoFresh) putHome(ToolId::Stethoscope);
    if (isHeld(ToolId::Tube)) keepScannerDimmedWhileTubeHeld();
    for (ToolId id : kAllTools)
        if (isDragging(id)) drag(id);

    monitor.icon->setPosition(monitor.home);
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) injection.icon->setOpacity(done);
}

// The held code lasts from the pick-up to the touch end, which writes every code again.
bool level_1::isHeld(ToolId id) const { return tool(id).pair.inUseHasCode(held); }

bool level_1::isDragging(ToolId id) const {
    const Tool& t = tool(id);
    return isHeld(id) && t.held && !t.locked && (!layoutOf(id).dragsOnlyInHand || t.inHand);
}

// Also once the tube is at work, until the finger lifts.
void level_1::keepScannerDimmedWhileTubeHeld() {
    scanner.icon->setOpacity(done);
    gelFirstHand.hide();
    unschedule<&level_1::hint2_sch>();
}

void level_1::drag(ToolId id) {
    const CheckupTool& row = layoutOf(id);
    ToolPair& pair = tool(id).pair;
    pair.follow(row.followsFinger ? dragPoint(id) : pair.inUse->position());
    if (row.homesOtherTools)
        for (ToolId other : kAllTools)
            if (other != id) putHome(other);
    if (row.dragZ) reorderChild(pair.inUse, *row.dragZ);
    keepWithinLimits(id);
    if (covers(id, row.arrivalTarget)) arrive(id);
}

void level_1::keepWithinLimits(ToolId id) {
    const std::optional<FollowLimits>& limits = layoutOf(id).limits;
    if (!limits) return;
    engine::Sprite* picture = tool(id).pair.inUse;
    if (location.y > ds.sy * limits->lineY)
        picture->setPosition(location.x + ds.sx * limits->rightOfFinger, ds.sy * limits->lineY);
    if (location.x < ds.sx * limits->columnX) picture->setPosition(ds.sx * limits->pinnedX, location.y);
}

// Every pending hint and prompt is cancelled; the tool snaps to its working position and no
// longer follows the finger.
void level_1::arrive(ToolId id) {
    const CheckupTool& row = layoutOf(id);
    Tool& t = tool(id);
    unscheduleAllSelectors();
    t.hand.hide();
    if (row.working) t.pair.lockAt(working(id));
    if (row.arrivalSound) playEffect(row.arrivalSound);
    // The gel tube leaves the gel on the belly; the scanner hands over to the baby zoom.
    static constexpr Step kArrivalSteps[kToolCount] = {nullptr, nullptr, &level_1::placeGel, &level_1::startScan,
                                                       nullptr};
    if (const Step step = kArrivalSteps[std::size_t(id)]) (this->*step)();
    t.arrived = true;
    t.locked = true;
}

void level_1::placeGel() {
    gelStill->setVisible(true);
    gelStill->setScale(ds.uniform());
    gelBlob->setVisible(false);
    tool(ToolId::Injection).inHand = false;
}

// The scan is done and the gel gone: touches go off, or the touch end would cancel the hand-over.
void level_1::startScan() {
    setTouchEnabled(false);
    hideGel();
    gameState.checkup.pop = GelOnBelly::Scanned;
    scheduleOnce<&level_1::tool_completion_p>(kScannerSparkleDelay);
    scheduleOnce<&level_1::zoom>(kScannerZoomDelay);
    tool(ToolId::Scanner).task = true;
    tube.icon->setOpacity(done);
}

}  // namespace game
