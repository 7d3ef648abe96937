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
    moveDropper();
    moveTissue();
    moveTube();
    moveThermometer();
    moveIceBag();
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

void maternityphase4::followFinger(Tool t) {
    const engine::Vec2 offset = rowOf(t).dragOffset;
    inUse(t)->setPosition(touch_point + ds.point(offset.x, offset.y));
}

bool maternityphase4::arrivedAt(Tool t, engine::Vec2 target) const {
    return tools[indexOf(t)].pair.arrivedAt(targetSquare(target.x, target.y));
}

void maternityphase4::moveDropper() {
    if (held_tool != int(Tool::Dropper) || dropper_locked) return;
    engine::Sprite* dropper = inUse(Tool::Dropper);
    followFinger(Tool::Dropper);
    for (int eye = 0; eye < 2; ++eye) {
        if (eye_stage != eye || !arrivedAt(Tool::Dropper, kEyes[eye].target)) continue;
        eyeTargets[std::size_t(eye)]->setScale(ds.sx, ds.sy);
        if (eye == 1) rightEyeHand.hide();
        leftEyeHand.hide();
        const engine::Vec2 at = kEyes[eye].dropperAt;
        dropper->setPosition(ds.point(at.x, at.y));
        dropper_locked = true;
        dropper_ready = true;
        return;
    }
}

// Every move event inside the nose square is one contact.
void maternityphase4::moveTissue() {
    if (held_tool != int(Tool::Tissue)) return;
    followFinger(Tool::Tissue);
    if (!arrivedAt(Tool::Tissue, kNoseTarget)) return;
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
    if (rub_count++ >= 8) unschedule<&maternityphase4::tool2_sound_sch1>();
}

void maternityphase4::moveTube() {
    if (held_tool != int(Tool::Tube) || tube_locked) return;
    engine::Sprite* tube = inUse(Tool::Tube);
    followFinger(Tool::Tube);
    if (cream_stage > 3) return;
    const std::size_t next = std::size_t(cream_stage);
    if (!arrivedAt(Tool::Tube, kSpots[next].target)) return;
    rings[next]->setVisible(false);
    tube_locked = true;
    tubeAtSpot[next]->setVisible(true);
    tubeAtSpot[next]->setScale(ds.uniform());
    creamTargets[next]->setScale(kHitAreaScaleX * ds.sx, kHitAreaScaleY * ds.sy);
    creamTargets[next]->setVisible(true);
    creamTargets[next]->setOpacity(0);  // an invisible hit area
    creamAtSpot[next]->setVisible(true);
    creamAtSpot[next]->setScale(ds.uniform());
    tube->setScale(0);
}

void maternityphase4::moveThermometer() {
    if (held_tool != int(Tool::Thermometer)) return;
    engine::Sprite* thermometer = inUse(Tool::Thermometer);
    followFinger(Tool::Thermometer);
    if (!arrivedAt(Tool::Thermometer, kHeadTarget)) return;
    playEffect(kThermometerSound);
    unschedule(kPromptKeys[indexOf(Tool::Thermometer)].prompt);
    schedule<&maternityphase4::temp_s1>(0.5);
    headHand.hide();
    thermometerOnHead->setVisible(true);
    thermometerOnHead->setScale(ds.uniform());
    thermometer->setScale(0);
    scheduleOnce<&maternityphase4::stopheadcontroller1>(2.0);
}

void maternityphase4::moveIceBag() {
    if (held_tool != int(Tool::IceBag)) return;
    engine::Sprite* iceBag = inUse(Tool::IceBag);
    followFinger(Tool::IceBag);
    if (!arrivedAt(Tool::IceBag, kHeadTarget)) return;
    schedule<&maternityphase4::temp_s2>(0.5);
    unschedule(kPromptKeys[indexOf(Tool::IceBag)].prompt);
    setTouchEnabled(false);
    icon(Tool::IceBag)->setVisible(false);
    headHand.hide();
    iceBag->setScale(0);
    iceBagOnHead->setScale(ds.uniform());
    scheduleOnce<&maternityphase4::stopheadcontroller2>(2.0);
}

}  // namespace game
