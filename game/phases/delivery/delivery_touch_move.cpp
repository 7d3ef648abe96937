#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/hit_test.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace delivery;

// The gaze follows the point of the previous event: the new one is stored after it.
void level_3::touchesMoved(const engine::TouchSet& touches) {
    if (!panel) {
        touch_point = touchPoint(*this, touches);
        return;
    }
    afterCutReset();
    babyGazeFollows(touch_point);
    touch_point = touchPoint(*this, touches);
    openBabyEyes();
    dragCordTool(ToolId::FirstClip);
    dragCordTool(ToolId::SecondClip);
    dragCordTool(ToolId::Cutter);
    dragBandage();
    moveBlanket();
}

// The clips already on the cord are held there while the next tool is dragged.
void level_3::dragCordTool(ToolId id) {
    Tool& t = tool(id);
    const DeliveryTool& l = layoutOf(id);
    if (!t.pair.inUseHasCode(code::held) || t.held != l.heldCode || t.locked) return;
    if (id != ToolId::FirstClip) putOnTarget(ToolId::FirstClip);
    if (id == ToolId::Cutter) putOnTarget(ToolId::SecondClip);
    t.pair.icon->setScale(0);
    if (!t.pair.dragTo(touch_point + ds.point(l.dragOffset.x, l.dragOffset.y), kDragZ, targetOf(id))) return;
    cancelAllTimed();
    switch (id) {
    case ToolId::FirstClip:
        hand(Hand::Clip1Target).hide();
        break;
    case ToolId::SecondClip:
        hand(Hand::Clip2Target).hide();
        break;
    default:
        hand(Hand::CutterTarget).hide();
        break;
    }
    putOnTarget(id);
    t.locked = true;
    t.arrived = true;
    t.atTarget = true;
}

void level_3::dragBandage() {
    Tool& t = tool(ToolId::Bandage);
    const DeliveryTool& l = layoutOf(ToolId::Bandage);
    if (t.held != l.heldCode) return;
    t.pair.icon->setVisible(false);
    t.pair.icon->setScale(0);
    t.pair.inUse->setVisible(true);
    t.pair.inUse->setOpacity(code::bandageDragged);
    t.pair.inUse->setScale(ds.uniform());
    if (bandageDrag != 1 || t.locked) return;
    t.pair.inUse->setPosition(touch_point + ds.point(l.dragOffset.x, l.dragOffset.y));
    reorderChild(t.pair.inUse, kDragZ);
    cordIconsHome();
    if (!t.pair.arrivedAt(targetOf(ToolId::Bandage))) return;
    cancelAllTimed();
    hand(Hand::BandageTarget).hide();
    playEffect(kPopSound);
    putOnTarget(ToolId::Bandage);
    bandageDrag = 2;
    t.atTarget = true;
    t.arrived = true;
}

}  // namespace game
