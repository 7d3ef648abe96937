#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace tool_code::checkup;

constexpr double kStethoCompleteDelay = 4.4;
// A second point below the scanner's target: a scanner released there stays locked.
constexpr engine::Vec2 kScannerLowerTarget{375, 415};

}  // namespace

void level_1::touchesEnded(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    progress.markIfFull();

    panel->setPosition(ds.point(385, 175));
    for (HintHand* hand : {&stethoHand, &injHand, &gelHand, &monitorHand, &sonoHand, &gelFirstHand}) hand->hide();
    unscheduleAllSelectors();

    checkEndOfPhase();
    releaseStethoscope();
    releaseInjection();
    if (!gameState.checkup.for_sono) releaseTube();
    releaseScanner();
    releaseMonitor();
    if (!toolArrived[Tube]) {
        hideGel();
        gelPlaced = false;
    }
    rewriteToolCodes();
}

void level_1::releaseStethoscope() {
    if (covers(Stethoscope, kCheckupTools[Stethoscope].releaseTarget) && toolArrived[Stethoscope]) {
        stetho_heart_sch();
        stethoscope.icon->setOpacity(available);
        scheduleOnce<&level_1::tool1_complete>(kStethoCompleteDelay);
        stethoscope.lockAt(working(Stethoscope));
        stethoFresh = false;
        reorderChild(stethoscope.inUse, stethoscope.idleZ);
        unschedule(kStethoPromptKeys.prompt);
    } else if (!toolLocked[Stethoscope]) {
        stethoscope.sendHome();
    }
}

void level_1::releaseInjection() {
    if (covers(Injection, kCheckupTools[Injection].releaseTarget) && toolArrived[Injection] && injArrived2) {
        inj_blood_sch();
        injection.icon->setOpacity(available);
    } else if (!toolLocked[Injection]) {
        injection.showIconOnly();
    }
}

void level_1::releaseTube() {
    if (covers(Tube, kCheckupTools[Tube].releaseTarget) && toolArrived[Tube]) {
        cream_spread_sch();
        tube.icon->setVisible(true);
        tube.inUse->setVisible(false);
        tube.inUse->setPosition(inUseHome(Tube));
        sonoHand.hide();
        tube.icon->setOpacity(available);
        injInHand = false;
        gelPlaced = true;
        gelRubHand->setVisible(true);
        scanner.icon->setOpacity(done);
        monitor.icon->setPosition(monitor.home);
    } else if (!toolLocked[Tube]) {
        putHome(Tube);
        tube.showIconOnly();
    }
}

// The scanner's treatment already started on arrival; whatever happened, it goes home.
void level_1::releaseScanner() {
    scanner.showIconOnly();
    if (!covers(Scanner, kScannerLowerTarget)) toolLocked[Scanner] = false;
}

void level_1::releaseMonitor() {
    const bool onTarget = covers(Monitor, kCheckupTools[Monitor].releaseTarget);
    if (onTarget) {
        monitor.icon->setVisible(false);
        if (toolArrived[Monitor]) {
            cardio_gram_sch();
            monitor.icon->setOpacity(available);
        }
    }
    if (!(onTarget && toolArrived[Monitor]) && !toolLocked[Monitor]) monitor.showIconOnly();
}

void level_1::rewriteToolCodes() {
    for (ToolPair* tool : {&stethoscope, &injection, &tube, &monitor}) tool->setCode(available);
    scanner.setCode(notUnlocked);
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) injection.icon->setOpacity(done);
    if (gameState.checkup.for_sono) {
        tube.icon->setOpacity(done);
        scanner.icon->setOpacity(available);
    }
    if (gameState.checkup.pop == GelOnBelly::ShownAgain) showGelOnBellyAfterRebuild();
}

}  // namespace game
