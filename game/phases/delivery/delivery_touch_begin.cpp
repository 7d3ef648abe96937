#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/hit_test.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace delivery;

void level_3::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    if (!panel) return;  // nothing to pick before the birth
    afterCutReset();
    openBabyEyes();
    pickFirstClip();
    pickSecondClip();
    pickCutter();
    pickBandage();
    beginBlanket();
}

// Hidden and collapsed on the panel; the in-use sprite shows where it lies.
void level_3::lift(Tool& t) {
    t.pair.setCode(code::held);
    t.pair.icon->setVisible(false);
    t.pair.icon->setScale(0);
    t.pair.inUse->setVisible(true);
}

void level_3::pickFirstClip() {
    Tool& t = tool(ToolId::FirstClip);
    if (!game::touches(*t.pair.icon, touch_point) || toolGate != 1) return;
    playEffect(kSelectSound);
    playEffect(kCarefulPrompt);
    lift(t);
    cancelAllTimed();
    hand(Hand::FirstClip).hide();
    plu_hint_sch();
    t.held = layoutOf(ToolId::FirstClip).heldCode;
    t.locked = false;
    if (t.pair.arrivedAt(targetOf(ToolId::FirstClip))) putOnTarget(ToolId::FirstClip);
}

void level_3::pickSecondClip() {
    Tool& t = tool(ToolId::SecondClip);
    if (!t.unlocked) return;
    putOnTarget(ToolId::FirstClip);
    if (!game::touches(*t.pair.icon, touch_point) || toolGate != 1) return;
    playEffect(kSelectSound);
    playEffect(kCarefulPrompt);
    cancelAllTimed();
    hand(Hand::SecondClip).hide();
    t.held = layoutOf(ToolId::SecondClip).heldCode;
    t.locked = false;
    lift(t);
    plu1_hint_sch();
}

void level_3::pickCutter() {
    Tool& t = tool(ToolId::Cutter);
    if (!t.unlocked) return;
    putOnTarget(ToolId::FirstClip);
    putOnTarget(ToolId::SecondClip);
    if (!game::touches(*t.pair.icon, touch_point) || toolGate != 1) return;
    cancelAllTimed();
    playEffect(kSelectSound);
    scheduleOnce<&level_3::cut_sound>(kCutPromptAfter);
    lift(t);
    t.held = layoutOf(ToolId::Cutter).heldCode;
    t.locked = false;
    cut1_hint_sch();
}

// The bandage's slot on the panel stays where its icon was: the icon collapses with the first
// drag, and a bandage let go before the navel is picked up again from the slot.
void level_3::pickBandage() {
    Tool& t = tool(ToolId::Bandage);
    if (!t.unlocked) return;
    cordIconsHome();
    const engine::Vec2 home = layoutOf(ToolId::Bandage).home;
    const engine::Size size = t.pair.icon->contentSize();
    const engine::Rect slot = targetRect(home.x - size.width / 2, home.y - size.height / 2, size.width, size.height);
    if (!slot.contains(touch_point) || t.atTarget) return;
    cancelAllTimed();
    hand(Hand::Bandage).hide();
    playEffect(kSelectSound);
    scheduleOnce<&level_3::band_sound>(kBandagePromptAfter);
    band1_hint_sch();
    t.held = layoutOf(ToolId::Bandage).heldCode;
    t.locked = false;
    t.arrived = false;
    bandageDrag = 1;
}

}  // namespace game
