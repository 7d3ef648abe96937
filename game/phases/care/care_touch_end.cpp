#include "game/characters/baby_character.h"
#include "game/phases/care/care.h"
#include "game/phases/care/touch_log.h"
#include "game/phases/frame/hit_test.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace care;

void maternityphase4::touchesEnded(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    logTouchPoint(touch_point);
    baby->fun_eyeRotateStop();
    baby->fun_faceRotateStop();
    hideAllPointers();
    if (tissue_step == 1) takeTissueStep();
    else ++tissue_step;
    endDropper();
    endTissue();
    endTube();
    endThermometer();
    endIceBag();
}

void maternityphase4::hideHintHands() {
    for (HintHand* hand : {&leftEyeHand, &rightEyeHand, &noseHand, &headHand}) hand->hide();
}

void maternityphase4::hideAllPointers() {
    hideHintHands();
    hideRings();
}

void maternityphase4::iconRefresh(std::initializer_list<Tool> which) {
    for (Tool t : which) {
        bool usedUp = false;
        switch (t) {
        case Tool::Dropper:
            usedUp = eye_stage == 2;
            break;
        case Tool::Tissue:
            usedUp = tissue_done;
            break;
        case Tool::Tube:
            usedUp = cream_stage == 4 || taskDone[indexOf(Tool::Tube)];
            break;
        case Tool::Thermometer:
        case Tool::IceBag:
            break;
        }
        icon(t)->setOpacity(usedUp ? kDimmed : kAvailable);
    }
}

// Released: the finger lifts on the in-use sprite or the tool is the one held.
bool maternityphase4::isReleased(Tool t) const { return touches(*inUse(t), touch_point) || held_tool == int(t); }

void maternityphase4::backToStart(Tool t) {
    const engine::Vec2 start = rowOf(t).inUseStart;
    inUse(t)->setPosition(ds.point(start.x, start.y));
}

// A dropper that has arrived at an eye stays there until its drop's ending.
void maternityphase4::endDropper() {
    engine::Sprite* dropper = inUse(Tool::Dropper);
    if (!isReleased(Tool::Dropper)) return;
    held_tool = 0;
    dropper_locked = false;
    if (dropper_ready) return;
    backToStart(Tool::Dropper);
    dropper->setVisible(false);
    dropperHolder->setVisible(false);
    icon(Tool::Dropper)->setVisible(true);
    icon(Tool::Dropper)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
}

// The release also ends the rubbing sound: nothing else would once the tissue is used up.
void maternityphase4::endTissue() {
    engine::Sprite* tissue = inUse(Tool::Tissue);
    if (!isReleased(Tool::Tissue)) return;
    tissue_in_hand = false;
    unschedule<&maternityphase4::tool2_sound_sch1>();
    tissue->setScale(0);
    if (tissue_done) {
        baby->firstMucus.sprite->setOpacity(0);
        baby->secondMucus.sprite->setOpacity(0);
    }
    backToStart(Tool::Tissue);
    tissue->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
}

void maternityphase4::endTube() {
    engine::Sprite* tube = inUse(Tool::Tube);
    if (!isReleased(Tool::Tube)) return;
    held_tool = 100;
    backToStart(Tool::Tube);
    tube->setScale(0);
    icon(Tool::Tube)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
}

void maternityphase4::endThermometer() {
    engine::Sprite* thermometer = inUse(Tool::Thermometer);
    if (!isReleased(Tool::Thermometer)) return;
    backToStart(Tool::Thermometer);
    thermometer->setVisible(false);
    thermometer->setScale(0);
    icon(Tool::Thermometer)->setVisible(true);
    icon(Tool::Thermometer)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
}

void maternityphase4::endIceBag() {
    engine::Sprite* iceBag = inUse(Tool::IceBag);
    if (!isReleased(Tool::IceBag)) return;
    backToStart(Tool::IceBag);
    iceBag->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
    icon(Tool::IceBag)->setScale(ds.uniform());
    icon(Tool::IceBag)->setOpacity(kAvailable);
}

}  // namespace game
