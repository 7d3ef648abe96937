/*
 * Handles the start of a touch by offering it to every tool in panel order, with the gel rub
 * between tube and scanner. Each step decides for itself, from its icon's bounds and mostly from
 * the code held in the sprites' opacity, whether the touch concerns it. A picked-up tool takes the
 * held code, so it does not count as available again until touchesEnded rewrites the codes. What
 * is set here, such as held, locked and inHand, steers the move and end handlers.
 */
#include "engine/actions.h"
#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/hit_test.h"
#include "game/shared/game_state.h"
#include "game/shared/sound_files.h"
#include "game/toolkit/services.h"
#include "game/toolkit/touch_point.h"

namespace game {

namespace {

using namespace checkup;
using namespace tool_code::checkup;

constexpr double kSparkleAfterRub = 0.6;
constexpr double kSparkleOnScannerTarget = 0.1;
constexpr double kZoomOnScannerTarget = 0.7;

void playSelectSound() { playEffect(sound_files::kToolSelect); }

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

    // Comes after the pick-ups so that inHand is up to date: taking the tube clears the
    // stethoscope's flag and returns it to its icon in the same touch.
    if (!tool(ToolId::Stethoscope).inHand) stethoscope.showIconOnly();
    if (!tool(ToolId::Injection).inHand) injection.showIconOnly();
    if (gameState.checkup.pop == GelOnBelly::ShownAgain) showGelOnBellyAfterRebuild();
}

// The gel-rub hand goes, the selection sound plays and, once per latch, the tool's prompt.
void level_1::beginPickUp(ToolId id) {
    gelRubHand->setVisible(false);
    playSelectSound();
    const CheckupPrompt& prompt = layoutOf(id).prompt;
    if (prompt.file) tool(id).latch.pickUp(*this, prompt.keys, prompt.file, prompt.delay, prompt.rearm);
}

// Both sprites take the held code; the in-use sprite shows at the finger and the hint starts.
void level_1::pickUp(ToolId id) {
    const CheckupTool& row = layoutOf(id);
    Tool& t = tool(id);
    t.pair.setCode(held);
    if (row.pickUpZ) t.pair.pickUp(dragPoint(id), *row.pickUpZ);
    else t.pair.follow(dragPoint(id));
    startHint(id);
    t.held = true;
    // release() leaves a locked tool where it is, so a tool taken up again must be unlocked to go
    // home when dropped off target.
    t.locked = false;
}

void level_1::takeInHand(ToolId id) {
    // At most one tool is in hand. The scanner and monitor pick-ups do not call this, so an
    // earlier tool keeps its mark through them.
    for (Tool& t : toolSet) t.inHand = false;
    tool(id).inHand = true;
}

// The stethoscope is always available.
void level_1::pickUpStethoscope() {
    if (!touches(*stethoscope.icon, location)) {
        // A touch that misses the icon sends a used stethoscope home, even when the touch is meant
        // for another tool.
        if (!stethoFresh) putHome(ToolId::Stethoscope);
        return;
    }
    beginPickUp(ToolId::Stethoscope);
    pickUp(ToolId::Stethoscope);
    putHome(ToolId::Monitor);
    unschedule<&level_1::cardio_hint>();
    tool(ToolId::Monitor).hand.hide();
    takeInHand(ToolId::Stethoscope);
}

void level_1::pickUpInjection() {
    if (gameState.checkup.for_inj == InjectionState::SampleTaken) {
        injection.icon->setOpacity(done);
        // The blood zoom returns to a new scene whose tool flags start false, so the finished
        // injection is marked here again for checkEndOfPhase.
        tool(ToolId::Injection).task = true;
        return;
    }
    if (gameState.checkup.for_inj != InjectionState::Usable || !touches(*injection.icon, location) ||
        !injection.hasCode(available))
        return;
    beginPickUp(ToolId::Injection);
    mother->SadExpression();
    pickUp(ToolId::Injection);
    takeInHand(ToolId::Injection);
    if (tool(ToolId::Injection).arrived && covers(ToolId::Injection, layoutOf(ToolId::Injection).arrivalTarget)) {
        unscheduleAllSelectors();
        for (ToolId hand : {ToolId::Injection, ToolId::Stethoscope, ToolId::Tube}) tool(hand).hand.hide();
        injection.lockAt(working(ToolId::Injection));
        // Has to follow unscheduleAllSelectors, which would otherwise cancel the treatment just
        // scheduled.
        inj_blood_sch();
    }
    tool(ToolId::Monitor).hand.hide();
}

void level_1::pickUpTube() {
    if (!touches(*tube.icon, location) || !tube.hasCode(available) || gameState.checkup.for_sono) return;
    beginPickUp(ToolId::Tube);
    pickUp(ToolId::Tube);
    tool(ToolId::Monitor).hand.hide();
    monitor.icon->setPosition(monitor.home);
    gelFirstHand.hide();
    unschedule<&level_1::hint2_sch>();
    takeInHand(ToolId::Tube);
}

// For the fourth mother both rubs run in the same touch.
void level_1::rubGel() {
    // spreadGel sets gelPlaced when the tube is let go over its target, so rubbing takes a further
    // touch.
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
        // Set before all(), which counts a task only once it is done.
        gameState.checkup.third = true;
        all();
        sparkleLater();
        // The scanner cannot be used in this touch: rewriteToolCodes sees for_sono at touch end
        // and sets the icon to available, the code pickUpScanner asks for.
        scanner.icon->setOpacity(held);
        gameState.checkup.for_sono = true;
        tool(ToolId::Tube).task = true;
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
        // If the first rub ran in this touch, the gel's token is already counted, so this call
        // does not add a second 20 %.
        all();
        gelRubHand->setVisible(false);
    }
}

// Picked up where its in-use sprite already covers the target, the scanner hands over at once.
void level_1::pickUpScanner() {
    const bool inIcon = touches(*scanner.icon, location);
    if (!gameState.checkup.for_sono) {
        if (inIcon) {
            // Without rubbed-in gel the scanner stays on the panel, and touching it brings the
            // hint towards the tube, unless the gel is already waiting to be rubbed.
            if (!gelPlaced) hint2_sch1();
            gelRubHand->setVisible(false);
        }
        return;
    }
    if (!inIcon || !scanner.hasCode(available)) return;
    beginPickUp(ToolId::Scanner);
    tube.icon->setOpacity(done);
    pickUp(ToolId::Scanner);
    if (covers(ToolId::Scanner, layoutOf(ToolId::Scanner).arrivalTarget)) {
        scheduleOnce<&level_1::tool_completion_p>(kSparkleOnScannerTarget);
        scheduleOnce<&level_1::zoom>(kZoomOnScannerTarget);
        // Set after pickUp, which clears locked.
        tool(ToolId::Scanner).locked = true;
        tool(ToolId::Scanner).task = true;
    }
    tool(ToolId::Monitor).hand.hide();
}

void level_1::pickUpMonitor() {
    if (!touches(*monitor.icon, location) || !monitor.hasCode(available)) return;
    beginPickUp(ToolId::Monitor);
    pickUp(ToolId::Monitor);
}

}  // namespace game
