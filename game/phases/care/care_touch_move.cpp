/*
 * Follows a moving finger: turns the baby's gaze, drags the held tool and, when it reaches the
 * target of its current stage, runs the arrive step listed in kSteps. held_tool and the tool's
 * locked flag decide what is dragged, while eye_stage and cream_stage pick the target. Arrivals at
 * an eye or a spot only prepare a tap target, and the tap handlers advance the stage. Nose,
 * thermometer and ice bag need no tap, so their arrivals start the effect directly.
 */
#include "engine/log.h"
#include "game/characters/baby_character.h"
#include "game/phases/care/care.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/care/touch_log.h"
#include "game/phases/frame/hit_test.h"
#include "game/shared/log_tag.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace care;

namespace {
constexpr float kGazeFrom = 300;  // a finger lower than this leaves the baby's face alone
}  // namespace

void maternityphase4::touchesMoved(const engine::TouchSet& touches) {
    followGaze();
    touch_point = touchPoint(*this, touches);
    logTouchPoint(touch_point);
    baby->openEyes();
    for (Tool t : kAllTools)
        if (isDragging(t)) drag(t);
}

// The stored point is the previous event's: the gaze lags one event behind the finger.
void maternityphase4::followGaze() {
    if (touch_point.y >= kGazeFrom) {
        engine::log(kLogTag, "275");
        baby->fun_eyeRotateInit(touch_point);
        baby->fun_faceRotateStart(touch_point);
    }
    baby->fun_faceRotateStop();
}

// Arrivals at an eye or a spot set locked, which freezes the tool there although held_tool still
// names it; take() clears it.
bool maternityphase4::isDragging(Tool t) const { return held_tool == int(t) && !tool(t).locked; }

// The in-use sprite follows the finger at the row's offset and aims at the target of the
// tool's stage; a tool whose stages are all done aims at nothing.
void maternityphase4::drag(Tool t) {
    const ToolRow& row = rowOf(t);
    inUse(t)->setPosition(touch_point + ds.point(row.dragOffset.x, row.dragOffset.y));
    // arriveAtEye and arriveAtSpot index their arrays with this same stage and don't check it, so
    // a row must list no more targets than the tool has eyes or spots.
    const std::size_t stage = std::size_t(stageOf(t));
    if (stage >= row.targets.size()) return;
    const engine::Vec2 target = row.targets[stage];
    if (tool(t).pair.arrivedAt(targetSquare(target.x, target.y))) (this->*kSteps[indexOf(t)].arrive)();
}

int maternityphase4::stageOf(Tool t) const {
    if (t == Tool::Dropper) return eye_stage;
    if (t == Tool::Tube) return cream_stage;
    return 0;
}

// Gives the eye's target a size, without which giveDrop could not hit it, and snaps the dropper
// into place. dropper_ready makes letGoDropper return false, so lifting the finger leaves the
// dropper at the eye.
void maternityphase4::arriveAtEye() {
    const std::size_t eye = std::size_t(eye_stage);
    eyeTargets[eye]->setScale(ds.sx, ds.sy);
    if (eye == 1) rightEyeHand.hide();
    leftEyeHand.hide();
    const engine::Vec2 at = kEyes[eye].dropperAt;
    inUse(Tool::Dropper)->setPosition(ds.point(at.x, at.y));
    tool(Tool::Dropper).locked = true;
    dropper_ready = true;
}

// Every move event inside the nose square is one contact.
void maternityphase4::rubNose() {
    // Set at the first contact, so even a brief rub lets letGoTissue clear the mucus and
    // iconRefresh keep the icon dimmed.
    tissue_done = true;
    noseHand.hide();
    baby->firstMucus.sprite->setOpacity(kDimmed);
    baby->secondMucus.sprite->setOpacity(kDimmed);
    icon(Tool::Tissue)->setOpacity(kDimmed);
    if (rub_count == 1) {
        scheduleOnce<&maternityphase4::tool2_sound_sch1>(0.01);
        playEffect(kTissueSound);
        scheduleOnce<&maternityphase4::rub>(1.2);
    } else if (rub_count == 2) {
        playEffect(kTissueSound);
    }
    // Tests the count before raising it: the contact that enters with 8, and each later one, stops
    // the sound timer.
    if (rub_count++ >= 8) unschedule<&maternityphase4::tool2_sound_sch1>();
}

// Swaps the dragged tube for the one drawn at the spot and opens the hit area that giveCream
// tests. With cream_stage 2, index 2 is used here, and the tap there then sets cream_stage to 3.
void maternityphase4::arriveAtSpot() {
    const std::size_t next = std::size_t(cream_stage);
    rings[next]->setVisible(false);
    tool(Tool::Tube).locked = true;
    tubeAtSpot[next]->setVisible(true);
    tubeAtSpot[next]->setScale(ds.uniform());
    creamTargets[next]->setScale(kHitAreaScaleX * ds.sx, kHitAreaScaleY * ds.sy);
    creamTargets[next]->setVisible(true);
    creamTargets[next]->setOpacity(0);  // an invisible hit area
    creamAtSpot[next]->setVisible(true);
    creamAtSpot[next]->setScale(ds.uniform());
    inUse(Tool::Tube)->setScale(0);
}

void maternityphase4::arriveThermometer() {
    playEffect(kThermometerSound);
    unschedule(rowOf(Tool::Thermometer).promptKeys.prompt);
    schedule<&maternityphase4::temp_s1>(0.5);
    headHand.hide();
    thermometerOnHead->setVisible(true);
    thermometerOnHead->setScale(ds.uniform());
    inUse(Tool::Thermometer)->setScale(0);
    scheduleOnce<&maternityphase4::stopheadcontroller1>(2.0);
}

void maternityphase4::arriveIceBag() {
    schedule<&maternityphase4::temp_s2>(0.5);
    unschedule(rowOf(Tool::IceBag).promptKeys.prompt);
    // Keeps further moves of the same drag from running this arrival again.
    setTouchEnabled(false);
    icon(Tool::IceBag)->setVisible(false);
    headHand.hide();
    inUse(Tool::IceBag)->setScale(0);
    iceBagOnHead->setScale(ds.uniform());
    scheduleOnce<&maternityphase4::stopheadcontroller2>(2.0);
}

}  // namespace game
