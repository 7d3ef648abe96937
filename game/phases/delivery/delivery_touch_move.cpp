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
    for (ToolId id : kAllTools)
        if (isDragging(id)) drag(id);
    moveBlanket();
}

// Only an in-use sprite at the held code moves; the bandage, never lifted at its pick-up, is
// held from its first move on.
bool level_3::isDragging(ToolId id) const {
    const Tool& t = tool(id);
    if (t.held != layoutOf(id).heldCode) return false;
    return id == ToolId::Bandage || (t.pair.inUseHasCode(code::held) && !t.locked);
}

// The clips already on the cord are held there while the next tool is dragged.
void level_3::drag(ToolId id) {
    Tool& t = tool(id);
    const DeliveryTool& l = layoutOf(id);
    if (id == ToolId::Bandage && !holdBandage()) return;
    for (std::size_t k = 0; k < l.clipsHeldWhileDragged; ++k) putOnTarget(kCordTools[k]);
    t.pair.icon->setScale(0);
    if (t.pair.dragTo(touch_point + ds.point(l.dragOffset.x, l.dragOffset.y), kDragZ, targetOf(id))) arrive(id);
}

// In the hand at its own code and scale; it follows the finger only until it reaches the navel
// or is let go, keeping the cord tools' icons on the panel.
bool level_3::holdBandage() {
    Tool& t = tool(ToolId::Bandage);
    t.pair.icon->setVisible(false);
    t.pair.icon->setScale(0);
    t.pair.inUse->setVisible(true);
    t.pair.inUse->setOpacity(code::bandageDragged);
    t.pair.inUse->setScale(ds.uniform());
    if (bandageDrag != 1 || t.locked) return false;
    cordIconsHome();
    return true;
}

void level_3::arrive(ToolId id) {
    Tool& t = tool(id);
    const DeliveryTool& l = layoutOf(id);
    cancelAllTimed();
    hand(l.targetHand).hide();
    if (l.arrivalSound) playEffect(l.arrivalSound);
    putOnTarget(id);
    t.locked = true;
    t.arrived = true;
    t.atTarget = true;
    if (id == ToolId::Bandage) bandageDrag = 2;
}

}  // namespace game
