#include "engine/actions.h"
#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/hit_test.h"
#include "game/shared/game_state.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace tool_code::checkup;

constexpr double kStethoPromptDelay = 0.001;
constexpr double kPromptDelay = 0.1;
constexpr double kSparkleAfterRub = 0.6;
constexpr double kSparkleOnScannerTarget = 0.1;
constexpr double kZoomOnScannerTarget = 0.7;

void playSelectSound() { engine::Director::instance().audio().playEffect(sound_files::kToolSelect); }

}  // namespace

void level_1::touchesBegan(const engine::TouchSet& touches) {
    location = touchPoint(*this, touches);
    progress.markIfFull();

    pickUpStethoscope();
    pickUpInjection();
    pickUpTube();
    rubGel();
    pickUpScanner();
    pickUpMonitor();

    if (!stethoInHand) stethoscope.showIconOnly();
    if (!injInHand) injection.showIconOnly();
    if (gameState.checkup.pop == GelOnBelly::ShownAgain) showGelOnBellyAfterRebuild();
}

void level_1::pickUpStethoscope() {
    if (!touches(*stethoscope.icon, location)) {
        if (!stethoFresh) putHome(Stethoscope);
        return;
    }
    gelRubHand->setVisible(false);
    playSelectSound();
    stethoPrompt.pickUp(*this, kStethoPromptKeys, "check babys heart beat.mp3", kStethoPromptDelay, Rearm::every(1.0));
    stethoscope.setCode(held);
    stethoscope.pickUp(dragPoint(Stethoscope), kToolDragZ);
    stetho_sch();
    putHome(Monitor);
    unschedule<&level_1::cardio_hint>();
    monitorHand.hide();
    toolHeld[Stethoscope] = true;
    toolLocked[Stethoscope] = false;
    stethoInHand = true;
    injInHand = false;
}

void level_1::pickUpInjection() {
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) {
        injection.icon->setOpacity(done);
        taskDone[Injection] = true;
        return;
    }
    if (gameState.checkup.for_inj != InjectionState::Usable || !touches(*injection.icon, location) ||
        !injection.hasCode(available))
        return;
    gelRubHand->setVisible(false);
    playSelectSound();
    injection.setCode(held);
    mother->SadExpression();
    injection.inUse->setPosition(dragPoint(Injection));
    injection.icon->setVisible(false);
    injection.inUse->setVisible(true);
    inj_sch();
    toolHeld[Injection] = true;
    toolLocked[Injection] = false;
    stethoInHand = false;
    injInHand = true;
    if (toolArrived[Injection] && injArrived2 && covers(Injection, kCheckupTools[Injection].arrivalTarget)) {
        unscheduleAllSelectors();
        injHand.hide();
        stethoHand.hide();
        gelHand.hide();
        injection.lockAt(working(Injection));
        inj_blood_sch();
    }
    monitorHand.hide();
}

void level_1::pickUpTube() {
    if (!touches(*tube.icon, location) || !tube.hasCode(available) || gameState.checkup.for_sono) return;
    gelRubHand->setVisible(false);
    playSelectSound();
    tubePrompt.pickUp(*this, {"tool3_sound_sch", "for_sound_t3"}, "aply some jell.mp3", kPromptDelay, Rearm::once(0.7));
    tube.icon->setVisible(false);
    tube.inUse->setVisible(true);
    tube.setCode(held);
    tube.inUse->setPosition(dragPoint(Tube));
    cream_sch();
    monitorHand.hide();
    monitor.icon->setPosition(monitor.home);
    gelFirstHand.hide();
    unschedule<&level_1::hint2_sch>();
    toolHeld[Tube] = true;
    toolLocked[Tube] = false;
    stethoInHand = false;
    injInHand = false;
}

// For the fourth mother both rubs run in the same touch.
void level_1::rubGel() {
    if (!gelPlaced) {
        hideGel();
        return;
    }
    gelBlob->setVisible(true);
    gelBlob->setScale(ds.uniform());
    gelStill->setVisible(false);
    gelStill->setScale(0);
    if (!touches(*gelBlob, location)) return;

    auto sparkleLater = [this] {
        runAction(
            engine::sequence(engine::delayTime(kSparkleAfterRub), engine::callFunc([this] { tool_completion_p(); })));
    };
    if (rubPermission1) {
        runRubAnimation();
        rubPermission1 = false;
        gameState.checkup.pop = GelOnBelly::RubbedIn;
        gelRubHand->setVisible(false);
        gameState.checkup.third = true;
        all();
        sparkleLater();
        scanner.icon->setOpacity(held);
        gameState.checkup.for_sono = true;
        taskDone[Tube] = true;
    }
    if (gameState.lady == 4 && rubPermission2) {
        gelBlob->setPosition(ds.point(373, 430));
        runRubAnimation();
        rubPermission2 = false;
        gameState.checkup.pop = GelOnBelly::RubbedIn;
        sparkleLater();
        scanner.icon->setOpacity(held);
        gameState.checkup.for_sono = true;
        gameState.checkup.third = true;
        all();
        gelRubHand->setVisible(false);
    }
}

void level_1::pickUpScanner() {
    const bool inIcon = touches(*scanner.icon, location);
    if (!gameState.checkup.for_sono) {
        if (inIcon) {
            if (!gelPlaced) hint2_sch1();
            gelRubHand->setVisible(false);
        }
        return;
    }
    if (!inIcon || !scanner.hasCode(available)) return;
    gelRubHand->setVisible(false);
    playSelectSound();
    scanner.icon->setVisible(false);
    scannerPrompt.pickUp(*this, {"tool4_sound_sch", "for_sound_t4"}, "its sonography time.mp3", kPromptDelay,
                         Rearm::once(0.7));
    tube.icon->setOpacity(done);
    scanner.inUse->setPosition(dragPoint(Scanner));
    scanner.inUse->setVisible(true);
    sono_hint_sch();
    scanner.setCode(held);
    toolHeld[Scanner] = true;
    toolLocked[Scanner] = false;
    if (covers(Scanner, kCheckupTools[Scanner].arrivalTarget)) {
        scheduleOnce<&level_1::tool_completion_p>(kSparkleOnScannerTarget);
        scheduleOnce<&level_1::zoom>(kZoomOnScannerTarget);
        toolLocked[Scanner] = true;
        taskDone[Scanner] = true;
    }
    monitorHand.hide();
}

void level_1::pickUpMonitor() {
    if (!touches(*monitor.icon, location) || !monitor.hasCode(available)) return;
    gelRubHand->setVisible(false);
    monitorPrompt.pickUp(*this, {"tool5_sound_sch", "for_sound_t5"}, "need to check the ecg.mp3", kPromptDelay,
                         Rearm::every(1.0));
    playSelectSound();
    monitor.pickUp(dragPoint(Monitor), monitor.inUse->zOrder());
    monitor.setCode(held);
    cardio_hint_sch();
    toolHeld[Monitor] = true;
    toolLocked[Monitor] = false;
}

}  // namespace game
