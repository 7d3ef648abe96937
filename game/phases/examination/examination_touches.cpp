/*
 * Turns touches into selection, dragging and release of the five instruments. A touch begin tries
 * the pick-up blocks in panel order; a successful one puts the other tools back and records its
 * number in selectedTool. A move drags just the selected tool and calls arrive() once its sprite
 * meets the target. A touch end cancels the layer's timers, resets the icon codes and returns
 * tools let go early. The handlers share touch_point, selectedTool and the icons' opacity, which
 * doubles as the available or blocked state.
 */
#include "game/characters/mom_character.h"
#include "game/phases/examination/examination.h"
#include "game/phases/examination/examination_sounds.h"
#include "game/phases/frame/hit_test.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace examination;

namespace {
// Stored as an icon's opacity and compared exactly, so fading an icon would also change whether
// its tool can be picked or released.
constexpr int kAvailable = tool_code::examination::available;
constexpr int kBlocked = tool_code::examination::blocked;
constexpr double kPromptDelay = 0.1;
// By instrument, in panel order.
constexpr PromptKeys kPromptKeys[] = {{"tool1_sound_sch", "for_sound_t1"},
                                      {"tool2_sound_sch", "for_sound_t2"},
                                      {"tool3_sound_sch", "for_sound_t3"},
                                      {"tool4_sound_sch", "for_sound_t4"},
                                      {"tool5_sound_sch", "for_sound_t5"}};
constexpr float kGazeBelow = 300;  // a finger this low leaves the mother's eyes at rest
}  // namespace

// --- touch begin ------------------------------------------------------------------------

void New_Phase2::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    pickMeter();
    pumpBulb();
    pickEcg();
    pickThermometer();
    pickSaline();
    pickMask();
}

bool New_Phase2::canPick(Instrument i) const {
    return icon(i)->opacity() == kAvailable && game::touches(*icon(i), touch_point);
}

void New_Phase2::putBack(Instrument i) {
    const InstrumentLayout& l = layoutOf(i);
    // Only the mask has this flag: its in-use sprite is collapsed as well as hidden, and its icon
    // goes back to 0.7 times the uniform factor.
    if (l.collapsesWhenPutBack) {
        inUse(i)->setScale(0);
        icon(i)->setScale(l.iconScale * ds.uniform());
    }
    inUse(i)->setVisible(false);
    icon(i)->setVisible(true);
}

void New_Phase2::putBackAllBut(Instrument keep) {
    for (Instrument i : kAllInstruments)
        if (i != keep && i != Instrument::Meter) putBack(i);
}

void New_Phase2::prompt(Instrument i) {
    tool(i).latch.pickUp(*this, kPromptKeys[std::size_t(i)], layoutOf(i).promptFile, kPromptDelay, layoutOf(i).rearm);
}

void New_Phase2::showInUseAtUniformScale(Instrument i) {
    inUse(i)->setScale(ds.uniform());
    inUse(i)->setVisible(true);
}

void New_Phase2::pickMeter() {
    if (!canPick(Instrument::Meter)) return;
    putBackAllBut(Instrument::Meter);
    playEffect(kSelectSound);
    prompt(Instrument::Meter);
    selectedTool = number(Instrument::Meter);
    tool(Instrument::Meter).hand.show();
    meterPlaced = false;
}

// The bulb is an invisible area that stays where it is; it only pumps while the cuff is on,
// or taps beside the mother could measure a pressure without the meter.
void New_Phase2::pumpBulb() {
    if (!cuffOn || !game::touches(*bulb, touch_point)) return;
    pumpHand.hide();
    playEffect(kPumpSound);
    schedule<&New_Phase2::bood_sound>(0);
    cuff->setTexture(kCuffPumpingFile);
    ++pumpCount;
    // Pump 1 shows mark 0 and pump 4 shows mark 3; pump 5 shows nothing new and pump 6 completes
    // the measurement. The check also keeps the index inside gaugeMarks.
    if (pumpCount <= int(gaugeMarks.size())) {
        playEffect(kPumpSound);
        gaugeMarks[std::size_t(pumpCount - 1)]->setVisible(true);
    }
    if (pumpCount == kPumpsToMeasure) completeMeasurement();
}

void New_Phase2::pickEcg() {
    if (!canPick(Instrument::Ecg)) return;
    putBackAllBut(Instrument::Ecg);
    playEffect(kSelectSound);
    prompt(Instrument::Ecg);
    selectedTool = number(Instrument::Ecg);
    tool(Instrument::Ecg).hand.show();
    icon(Instrument::Ecg)->setVisible(false);
    showInUseAtUniformScale(Instrument::Ecg);
    schedule<&New_Phase2::scrollTraces>(kTraceScrollInterval);
    monitor->setVisible(true);
}

void New_Phase2::pickThermometer() {
    if (!canPick(Instrument::Thermometer)) return;
    putBackAllBut(Instrument::Thermometer);
    playEffect(kSelectSound);
    prompt(Instrument::Thermometer);
    selectedTool = number(Instrument::Thermometer);
    icon(Instrument::Thermometer)->setVisible(false);
    showInUseAtUniformScale(Instrument::Thermometer);
    tool(Instrument::Thermometer).hand.show();
}

void New_Phase2::pickSaline() {
    // Done at every touch begin, before the pick test, because a release leaves this sprite at
    // scale 0. Its visibility changes only if the pick succeeds.
    inUse(Instrument::Saline)->setScale(ds.uniform());
    if (!canPick(Instrument::Saline)) return;
    prompt(Instrument::Saline);
    putBackAllBut(Instrument::Saline);
    playEffect(kSelectSound);
    selectedTool = number(Instrument::Saline);
    icon(Instrument::Saline)->setVisible(false);
    inUse(Instrument::Saline)->setVisible(true);
    inUse(Instrument::Saline)->setPosition(touch_point + ds.point(kSalinePickUpOffset.x, kSalinePickUpOffset.y));
    tool(Instrument::Saline).hand.show();
    tool(Instrument::Mask).hand.hide();
    salinePlaced = false;
}

void New_Phase2::pickMask() {
    if (!canPick(Instrument::Mask)) return;
    putBackAllBut(Instrument::Mask);
    playEffect(kSelectSound);
    // pickSaline() runs earlier in the same touch begin, and a point on both icons picks both. The
    // mask then wins, so the saline's pending prompt is dropped.
    unschedule(kPromptKeys[std::size_t(Instrument::Saline)].prompt);
    prompt(Instrument::Mask);
    selectedTool = number(Instrument::Mask);
    tool(Instrument::Mask).hand.show();
    tool(Instrument::Saline).hand.hide();
    showInUseAtUniformScale(Instrument::Mask);
    icon(Instrument::Mask)->setVisible(false);
}

// --- touch move -------------------------------------------------------------------------

void New_Phase2::touchesMoved(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    followGaze();
    // Must come before drag(): the meter's icon is also its dragged sprite, so it drops to z 5
    // here and drag() lifts it to 15 again. In the other order it would stay at 5.
    restIconOrder();
    for (Instrument i : kAllInstruments) {
        if (!isDragging(i)) continue;
        drag(i);
        break;
    }
}

void New_Phase2::followGaze() {
    if (touch_point.y <= kGazeBelow) {
        mother->fun_eyeRotateStop();
        return;
    }
    mother->fun_eyeRotateInit();
    mother->fun_faceRotateStart(touch_point);
}

void New_Phase2::restIconOrder() {
    for (Instrument i : kAllInstruments) reorderChild(icon(i), layoutOf(i).restingIconZ);
}

// The selection of the ECG, thermometer and mask outlives the release: a later drag anywhere
// moves their hidden in-use sprite by the same rules.
bool New_Phase2::isDragging(Instrument i) const {
    // The saline's put-back value 10 matches no instrument number (1 to 5), so after an early
    // release it is not dragged until it is picked again.
    if (selectedTool != number(i)) return false;
    if (i == Instrument::Meter) return !meterPlaced;
    if (i == Instrument::Saline && salinePlaced) return false;
    return icon(i)->opacity() == kAvailable;
}

void New_Phase2::drag(Instrument i) {
    const InstrumentLayout& l = layoutOf(i);
    // With the other icons blocked, a second touch cannot pick another tool during the drag;
    // touchesEnded() resets the codes.
    for (Instrument other : kAllInstruments)
        if (other != i) icon(other)->setOpacity(kBlocked);
    reorderChild(inUse(i), l.dragZ);
    // Where ds.point() leaves values unchanged, a finger at (300, 400) puts the ECG sprite at
    // (500, 390). The mask stays put unless the finger is right of 430, but the arrival test below
    // runs either way.
    if (touch_point.x > l.followsRightOf) inUse(i)->setPosition(touch_point + ds.point(l.dragOffset.x, l.dragOffset.y));
    if (tool(i).pair.arrivedAt(
            targetRect(l.target.origin.x, l.target.origin.y, l.target.size.width, l.target.size.height)))
        arrive(i);
}

// --- touch end --------------------------------------------------------------------------

void New_Phase2::touchesEnded(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    unscheduleAllSelectors();
    for (Tool& t : tools) t.hand.hide();
    // Set before the releases, which act only on available icons. With the cuff on all are
    // blocked, so nothing is put back and pumping can go on over several touches.
    setAllIconCodes(cuffOn ? kBlocked : kAvailable);
    releaseMeter();
    releaseBulb();
    for (Instrument i : kAllInstruments)
        if (i != Instrument::Meter && isReleased(i)) releaseInUse(i);
    restIconOrder();
    // The meter is left to releaseMeter(), so it is not sent home here while the cuff is on.
    for (Instrument i : kAllInstruments)
        if (i != Instrument::Meter) icon(i)->setPosition(tool(i).pair.home);
}

void New_Phase2::releaseMeter() {
    if (icon(Instrument::Meter)->opacity() != kAvailable) return;
    if (!game::touches(*icon(Instrument::Meter), touch_point) && selectedTool != number(Instrument::Meter)) return;
    icon(Instrument::Meter)->setPosition(tool(Instrument::Meter).pair.home);
    bulb->setVisible(false);
    meterPlaced = false;
    selectedTool = 0;
    tool(Instrument::Meter).hand.hide();
}

// After the sixth pump the bulb shrinks to nothing until the cuff goes on again.
void New_Phase2::releaseBulb() {
    // The hit test comes before the bulb is scaled to 0 below, which would take its touch area
    // away.
    if (game::touches(*bulb, touch_point)) cuff->setTexture(kCuffFile);
    if (pumpCount != kPumpsToMeasure) return;
    selectedTool = 0;
    bulb->setScale(0);
    pumpCount = 0;
}

bool New_Phase2::isReleased(Instrument i) const {
    return icon(i)->opacity() == kAvailable && (game::touches(*inUse(i), touch_point) || selectedTool == number(i));
}

// A tool released before its target goes back at once; the selection stays, except the saline's.
void New_Phase2::releaseInUse(Instrument i) {
    const InstrumentLayout& l = layoutOf(i);
    if (i == Instrument::Saline) salinePlaced = false;
    inUse(i)->setPosition(ds.point(l.releasedAt.x, l.releasedAt.y));
    inUse(i)->setVisible(false);
    // The next pick-up restores the scale, through showInUseAtUniformScale() or, for the saline,
    // at the top of pickSaline().
    inUse(i)->setScale(0);
    icon(i)->setVisible(true);
    if (i == Instrument::Saline) {
        for (engine::Sprite* bandage : bandages) bandage->setVisible(false);
        selectedTool = kSalinePutBack;
    }
    tool(i).hand.hide();
}

void New_Phase2::setAllIconCodes(int code) {
    for (Tool& t : tools) t.pair.icon->setOpacity(code);
}

}  // namespace game
