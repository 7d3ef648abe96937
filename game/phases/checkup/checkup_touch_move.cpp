#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/shared/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace tool_code::checkup;

constexpr float kEyesStopBelowY = 300;
constexpr double kScannerSparkleDelay = 0.2;
constexpr double kScannerZoomDelay = 0.2;

// The stethoscope's picture stays below the top of the belly and, with the finger at the
// far left, is pinned to one column.
constexpr float kStethoTopY = 690;
constexpr float kStethoLeftFingerX = 95;
constexpr float kStethoPinnedX = 395;
// The monitor probe only follows the finger above this line or left of this column.
constexpr float kProbeLineY = 300;
constexpr float kProbeColumnX = 555;
constexpr float kProbeFollowRight = 20;
constexpr float kProbePinnedX = 605;

}  // namespace

void level_1::touchesMoved(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    progress.markIfFull();
    if (location.y <= kEyesStopBelowY) mother->fun_eyeRotateStop();

    dragStethoscope();
    dragInjection();
    dragTube();
    dragScanner();
    dragMonitor();

    monitor.icon->setPosition(monitor.home);
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) injection.icon->setOpacity(done);
}

void level_1::dragStethoscope() {
    if (!stethoscope.hasCode(held)) {
        if (!stethoFresh) putHome(Stethoscope);
        return;
    }
    if (!toolHeld[Stethoscope] || toolLocked[Stethoscope] || !stethoInHand) return;
    stethoscope.follow(dragPoint(Stethoscope));
    putHome(Injection);
    putHome(Tube);
    putHome(Scanner);
    putHome(Monitor);
    reorderChild(stethoscope.inUse, kToolDragZ);

    const engine::Vec2 offset = kCheckupTools[Stethoscope].dragOffset;
    if (location.y > kStethoTopY || location.x < kStethoLeftFingerX)
        stethoscope.inUse->setPosition(location.x + offset.x, kStethoTopY);
    if (location.x < kStethoLeftFingerX) stethoscope.inUse->setPosition(kStethoPinnedX, location.y);

    if (covers(Stethoscope, kCheckupTools[Stethoscope].arrivalTarget)) {
        unscheduleAllSelectors();
        stethoHand.hide();
        unschedule(kStethoPromptKeys.prompt);
        stethoscope.lockAt(working(Stethoscope));
        toolArrived[Stethoscope] = true;
        toolLocked[Stethoscope] = true;
    }
}

void level_1::dragInjection() {
    if (!injection.hasCode(held) || !toolHeld[Injection] || toolLocked[Injection] || !injInHand) return;
    if (dragTo(Injection)) {
        unscheduleAllSelectors();
        injHand.hide();
        injection.lockAt(working(Injection));
        audio().playEffect("aahh its pain full.mp3");
        toolArrived[Injection] = true;
        injArrived2 = true;
        toolLocked[Injection] = true;
    }
}

void level_1::dragTube() {
    if (!tube.inUseHasCode(held)) return;
    scanner.icon->setOpacity(done);
    gelFirstHand.hide();
    unschedule<&level_1::hint2_sch>();
    if (toolHeld[Tube] && !toolLocked[Tube]) {
        if (dragTo(Tube)) {
            unscheduleAllSelectors();
            gelHand.hide();
            tube.lockAt(working(Tube));
            toolArrived[Tube] = true;
            audio().playEffect("8 cream.mp3");
            gelStill->setVisible(true);
            gelStill->setScale(ds.uniform());
            gelBlob->setVisible(false);
            toolLocked[Tube] = true;
            injInHand = false;
        }
    }
    monitor.icon->setPosition(monitor.home);
}

void level_1::dragScanner() {
    if (!scanner.inUseHasCode(held) || !toolHeld[Scanner] || toolLocked[Scanner]) return;
    if (dragTo(Scanner)) {
        // The scan is done and the gel gone: the touch end would cancel the hand-over.
        setTouchEnabled(false);
        hideGel();
        gameState.checkup.pop = GelOnBelly::Scanned;
        unscheduleAllSelectors();
        sonoHand.hide();
        scheduleOnce<&level_1::tool_completion_p>(kScannerSparkleDelay);
        scheduleOnce<&level_1::zoom>(kScannerZoomDelay);
        taskDone[Scanner] = true;
        tube.icon->setOpacity(done);
        toolLocked[Scanner] = true;
    }
}

void level_1::dragMonitor() {
    if (!monitor.inUseHasCode(held) || !toolHeld[Monitor] || toolLocked[Monitor]) return;
    monitor.icon->setVisible(false);
    monitor.inUse->setVisible(true);
    if (location.y > kProbeLineY) monitor.inUse->setPosition(location.x + kProbeFollowRight, kProbeLineY);
    if (location.x < kProbeColumnX) monitor.inUse->setPosition(kProbePinnedX, location.y);
    if (covers(Monitor, kCheckupTools[Monitor].arrivalTarget)) {
        monitor.inUse->setPosition(dragPoint(Monitor));
        unscheduleAllSelectors();
        monitorHand.hide();
        monitor.lockAt(working(Monitor));
        toolArrived[Monitor] = true;
        toolLocked[Monitor] = true;
    }
}

}  // namespace game
