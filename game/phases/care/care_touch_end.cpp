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
    for (Tool t : kAllTools)
        if (isReleased(t)) release(t);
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
            usedUp = cream_stage == 4 || tool(Tool::Tube).task;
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

void maternityphase4::toStart(Tool t) {
    const engine::Vec2 start = rowOf(t).inUseStart;
    inUse(t)->setPosition(ds.point(start.x, start.y));
}

// The in-use sprite goes back to its start and the icons show what is left to do, unless
// the tool's own release keeps it where it is.
void maternityphase4::release(Tool t) {
    tool(t).inHand = false;
    if (auto letGo = kSteps[indexOf(t)].letGo; letGo && !(this->*letGo)()) return;
    const ToolRow& row = rowOf(t);
    toStart(t);
    if (row.collapsesAtRelease) inUse(t)->setScale(0);
    if (row.hidesAtRelease) inUse(t)->setVisible(false);
    if (row.iconAtRelease == IconAtRelease::ShownUniform) icon(t)->setVisible(true);
    if (row.iconAtRelease != IconAtRelease::Stays) icon(t)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
}

// A dropper that has arrived at an eye stays there until its drop's ending.
bool maternityphase4::letGoDropper() {
    held_tool = 0;
    tool(Tool::Dropper).locked = false;
    if (dropper_ready) return false;
    dropperHolder->setVisible(false);
    return true;
}

// The release also ends the rubbing sound: nothing else would once the tissue is used up.
bool maternityphase4::letGoTissue() {
    unschedule<&maternityphase4::tool2_sound_sch1>();
    if (tissue_done) {
        baby->firstMucus.sprite->setOpacity(0);
        baby->secondMucus.sprite->setOpacity(0);
    }
    return true;
}

bool maternityphase4::letGoTube() {
    held_tool = 100;
    return true;
}

}  // namespace game
