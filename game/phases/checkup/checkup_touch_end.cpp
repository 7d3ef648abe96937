#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace checkup;
using namespace tool_code::checkup;

constexpr double kStethoCompleteDelay = 4.4;

}  // namespace

void level_1::touchesEnded(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    progress.markIfFull();

    panel->setPosition(ds.point(385, 175));
    for (Tool& t : toolSet) t.hand.hide();
    gelFirstHand.hide();
    unscheduleAllSelectors();

    checkEndOfPhase();
    for (ToolId id : kAllTools)
        if (isReleasable(id)) release(id);
    if (!tool(ToolId::Tube).arrived) {
        hideGel();
        gelPlaced = false;
    }
    rewriteToolCodes();
}

// Once the gel is rubbed in, the tube is done with.
bool level_1::isReleasable(ToolId id) const { return id != ToolId::Tube || !gameState.checkup.for_sono; }

// Let go over its target after arriving there, a tool starts its treatment; let go anywhere
// else, it goes home at once unless it sits locked at work. The scanner's treatment started on
// arrival: whatever happened, it goes home.
void level_1::release(ToolId id) {
    const CheckupTool& row = layoutOf(id);
    Tool& t = tool(id);
    if (row.startsOnArrival) {
        t.pair.showIconOnly();
        if (!covers(id, row.releaseTarget)) t.locked = false;
        return;
    }
    if (t.arrived && covers(id, row.releaseTarget)) {
        startTreatment(id);
        t.pair.icon->setOpacity(available);
    } else if (!t.locked) {
        sendBack(id);
    }
}

// The scanner's treatment started on arrival.
void level_1::startTreatment(ToolId id) {
    static constexpr Step kTreatmentStarts[kToolCount] = {&level_1::startHeartbeat, &level_1::inj_blood_sch,
                                                          &level_1::spreadGel, nullptr, &level_1::startCardiogram};
    if (const Step start = kTreatmentStarts[std::size_t(id)]) (this->*start)();
}

void level_1::startHeartbeat() {
    stetho_heart_sch();
    scheduleOnce<&level_1::tool1_complete>(kStethoCompleteDelay);
    stethoscope.lockAt(working(ToolId::Stethoscope));
    stethoFresh = false;
    reorderChild(stethoscope.inUse, stethoscope.idleZ);
}

// The gel waits on the belly to be rubbed in; the gel-rub hand shows where.
void level_1::spreadGel() {
    cream_spread_sch();
    tube.icon->setVisible(true);
    tube.inUse->setVisible(false);
    tube.inUse->setPosition(inUseHome(ToolId::Tube));
    tool(ToolId::Scanner).hand.hide();
    tool(ToolId::Injection).inHand = false;
    gelPlaced = true;
    gelRubHand->setVisible(true);
    scanner.icon->setOpacity(done);
    monitor.icon->setPosition(monitor.home);
}

void level_1::startCardiogram() {
    monitor.icon->setVisible(false);
    cardio_gram_sch();
}

// At once, without animation or sound.
void level_1::sendBack(ToolId id) {
    const CheckupTool& row = layoutOf(id);
    ToolPair& pair = tool(id).pair;
    pair.showIconOnly();
    if (row.homeRestoresZ) reorderChild(pair.inUse, pair.idleZ);
    if (row.homeRestoresInUse) pair.inUse->setPosition(inUseHome(id));
}

void level_1::rewriteToolCodes() {
    for (ToolPair* pair : {&stethoscope, &injection, &tube, &monitor}) pair->setCode(available);
    scanner.setCode(notUnlocked);
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) injection.icon->setOpacity(done);
    if (gameState.checkup.for_sono) {
        tube.icon->setOpacity(done);
        scanner.icon->setOpacity(available);
    }
    if (gameState.checkup.pop == GelOnBelly::ShownAgain) showGelOnBellyAfterRebuild();
}

}  // namespace game
