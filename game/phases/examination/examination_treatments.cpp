/*
 * Carries a tool's treatment from its arrival to its end. For four of the instruments, arrive()
 * leads to a handler that switches touches off, puts the in-use sprite at its working position and
 * schedules a one-shot stop callback; that callback goes through endTreatment(), which restores
 * touches and the icon, steps the progress and marks the tool done. The meter has no such timer:
 * arriveMeter() blocks the icons but leaves touches alone, and completeMeasurement() closes it.
 */
#include "engine/actions.h"
#include "game/characters/mom_character.h"
#include "game/phases/examination/examination.h"
#include "game/phases/examination/examination_sounds.h"
#include "game/shared/game_state.h"

namespace game {

using namespace examination;

// --- arrivals, during the move --------------------------------------------------------------

void New_Phase2::arrive(Instrument i) {
    switch (i) {
    case Instrument::Meter:
        arriveMeter();
        break;
    case Instrument::Ecg:
        arriveEcg();
        break;
    case Instrument::Thermometer:
        arriveThermometer();
        break;
    case Instrument::Saline:
        arriveSaline();
        break;
    case Instrument::Mask:
        arriveMask();
        break;
    }
}

void New_Phase2::moveToWorkingPosition(Instrument i) {
    // The working point depends on gameState.lady, so one tool can have different places;
    // ds.point() converts it from design-space units.
    const engine::Vec2 at = layoutOf(i).working.forLady(gameState.lady);
    inUse(i)->setPosition(ds.point(at.x, at.y));
}

// The cuff takes over on the arm; every tool waits until the bulb has been pumped six times.
void New_Phase2::arriveMeter() {
    pumpHand.show();
    cuffOn = true;
    meterPlaced = true;
    tool(Instrument::Meter).hand.hide();
    cuff->setVisible(true);
    icon(Instrument::Meter)->setVisible(false);
    bulb->setScale(kBulbCuffOnScale);
    setAllIconCodes(tool_code::examination::blocked);
}

// Touches go off here, so the release of this drag never comes to cancel the treatment's end.
void New_Phase2::arriveEcg() {
    disableTouches();
    // The slide and the treatment timer start together, so treatmentSeconds includes the time the
    // monitor takes to come in.
    monitor->runAction(engine::moveTo(kMonitorSlideSeconds, ds.point(kMonitorShown.x, kMonitorShown.y)));
    tool(Instrument::Ecg).hand.hide();
    moveToWorkingPosition(Instrument::Ecg);
    scheduleOnce<&New_Phase2::stophartbittool>(layoutOf(Instrument::Ecg).treatmentSeconds);
}

void New_Phase2::arriveThermometer() {
    // Repeats every 0.5 s with no end of its own; stopheadchekertool() has to unschedule it.
    schedule<&New_Phase2::temp_s1>(0.5);
    disableTouches();
    tool(Instrument::Thermometer).hand.hide();
    moveToWorkingPosition(Instrument::Thermometer);
    scheduleOnce<&New_Phase2::stopheadchekertool>(layoutOf(Instrument::Thermometer).treatmentSeconds);
}

void New_Phase2::arriveSaline() {
    mother->NormalExpression();
    mother->SadExpression();
    disableTouches();
    for (engine::Sprite* bandage : bandages) bandage->setVisible(true);
    salinePlaced = true;
    moveToWorkingPosition(Instrument::Saline);
    tool(Instrument::Saline).hand.hide();
    scheduleOnce<&New_Phase2::stoppipmachine>(layoutOf(Instrument::Saline).treatmentSeconds);
}

// The mother holds still under the mask: her expression cycle and breathing are cancelled.
void New_Phase2::arriveMask() {
    mother->unscheduleAllSelectors();
    mother->NormalExpression();
    playEffect(kOxygenSound);
    oxygenFlow->setVisible(true);
    disableTouches();
    moveToWorkingPosition(Instrument::Mask);
    tool(Instrument::Mask).hand.hide();
    scheduleOnce<&New_Phase2::stopmask>(layoutOf(Instrument::Mask).treatmentSeconds);
}

void New_Phase2::disableTouches() { setTouchEnabled(false); }

// --- the meter's sixth pump -------------------------------------------------------------------

void New_Phase2::completeMeasurement() {
    for_sound_pa();
    ToolPair& meter = tool(Instrument::Meter).pair;
    // The tool arrived during a move, so its hidden icon may be away from home; it goes back
    // before it shows.
    meter.icon->setPosition(meter.home);
    meter.icon->setVisible(true);
    // The tool code is written as the icon's opacity, so this sets a state and not just a look.
    meter.icon->setOpacity(tool_code::examination::available);
    cuff->setVisible(false);
    for (engine::Sprite* mark : gaugeMarks) mark->setVisible(false);
    bulb->setVisible(false);
    cuffOn = false;
    takeProgressStep(Instrument::Meter);
    tool(Instrument::Meter).done = true;
}

// --- treatment ends ---------------------------------------------------------------------------

void New_Phase2::endTreatment(Instrument i) {
    scheduleOnce<&New_Phase2::for_sound_pa>(0.1);
    setTouchEnabled(true);
    setAllIconCodes(tool_code::examination::available);
    icon(i)->setVisible(true);
    // Hidden and also shrunk to nothing: bringing the in-use sprite back takes both visibility and
    // a scale.
    inUse(i)->setVisible(false);
    inUse(i)->setScale(0);
    takeProgressStep(i);
    tool(i).done = true;
}

// Runs after endTreatment() has hidden the sprite, so the jump is not seen. Unlike the working
// position, this point does not depend on gameState.lady.
void New_Phase2::moveToAfterTreatment(Instrument i) {
    const engine::Vec2 at = layoutOf(i).afterTreatment;
    inUse(i)->setPosition(ds.point(at.x, at.y));
}

void New_Phase2::stophartbittool() {
    endTreatment(Instrument::Ecg);
    pumpHand.hide();
    // Scheduled on the mother and not on the scene, so arriveMask() cancels it through
    // unscheduleAllSelectors() if the mask arrives within these 4 s.
    mother->scheduleOnce<&mom_character::HappyExpression>(4.0);
    moveToAfterTreatment(Instrument::Ecg);
    monitor->runAction(engine::moveTo(kMonitorSlideSeconds, ds.point(kMonitorGone.x, kMonitorGone.y)));
}

void New_Phase2::stopheadchekertool() {
    endTreatment(Instrument::Thermometer);
    unschedule<&New_Phase2::temp_s1>();
    mother->HappyExpression();
    moveToAfterTreatment(Instrument::Thermometer);
}

void New_Phase2::stoppipmachine() {
    endTreatment(Instrument::Saline);
    mother->HappyExpression();
    moveToAfterTreatment(Instrument::Saline);
    for (engine::Sprite* bandage : bandages) bandage->setVisible(false);
}

void New_Phase2::stopmask() {
    endTreatment(Instrument::Mask);
    mother->HappyExpression();
    moveToAfterTreatment(Instrument::Mask);
    oxygenFlow->setVisible(false);
}

// --- the monitor trace and the oxygen flow ------------------------------------------------------

void New_Phase2::scrollTraces() {
    // The texture rectangle itself is the scroll state: its origin is read, advanced and written
    // back. The trace's 100 x 23 window moves along x, the oxygen's 100 x 100 window along y, each
    // with its own wrap limit.
    const engine::Rect line = trace->textureRect();
    trace->setTextureRect({scrolled(line.origin.x, kTraceWrapsAfter), 0, 100, 23});
    const engine::Rect flow = oxygenFlow->textureRect();
    oxygenFlow->setTextureRect({0, scrolled(flow.origin.y, kOxygenFlowWrapsAfter), 100, 100});
}

}  // namespace game
