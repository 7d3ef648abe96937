#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/phases/frame/hit_test.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace delivery;

// The step each cord tool completes when it is let go on its target, in panel order.
const std::array<void (level_3::*)(), std::size(kCordTools)> level_3::kCompletions = {
    &level_3::completeFirstClip, &level_3::completeSecondClip, &level_3::completeCut};

void level_3::touchesEnded(const engine::TouchSet& touches) {
    if (!panel) {
        touch_point = touchPoint(*this, touches);
        return;
    }
    afterCutReset();
    babyGazeRests();
    touch_point = touchPoint(*this, touches);
    cancelAllTimed();
    for (Hand h : {Hand::Clip1Target, Hand::Clip2Target, Hand::CutterTarget, Hand::BandageTarget}) hand(h).hide();
    babyExpressionsEvery(kExpressionsEvery);

    for (ToolId id : kCordTools) releaseCordTool(id);
    releaseBandage();
    endBlanket();
    checkCompletion();
    progress.markIfFull();
}

// A release after arrival leaves the tool on its target wherever the finger is; a release
// before sends it back to its slot at once.
void level_3::releaseCordTool(ToolId id) {
    Tool& t = tool(id);
    const DeliveryTool& l = layoutOf(id);
    if (t.held == l.heldCode) t.held = held::none;
    if (game::touches(*t.pair.icon, touch_point)) {
        t.locked = false;
        t.held = held::releasedOnTool;
    }
    if (game::touches(*t.pair.inUse, touch_point)) {
        t.pair.inUse->setPosition(t.pair.home);
        t.locked = false;
        t.held = held::releasedOnTool;
        if (t.arrived) {
            putOnTarget(id);
            makeAvailable(nextOf(id));
        }
    }
    if (t.pair.arrivedAt(targetOf(id))) {
        (this->*kCompletions[std::size_t(id)])();
    } else if (!t.locked) {
        t.pair.icon->setScale(ds.uniform());
        t.pair.icon->setVisible(true);
        t.pair.inUse->setVisible(false);
    }
}

void level_3::completeFirstClip() {
    Tool& t = tool(ToolId::FirstClip);
    if (!t.atTarget) return;
    putOnTarget(ToolId::FirstClip);
    setProgress(20);
    tool(ToolId::SecondClip).unlocked = true;
    t.atTarget = false;
    hint2_sch1();
    // A release on the icon or on the clip itself has just unlocked it.
    if (!t.locked) return;
    playEffect(kClipSound);
    makeAvailable(ToolId::SecondClip);
}

void level_3::completeSecondClip() {
    Tool& t = tool(ToolId::SecondClip);
    if (!t.atTarget) return;
    putOnTarget(ToolId::SecondClip);
    setProgress(40);
    cancelAllTimed();
    hand(Hand::SecondClip).hide();
    playEffect(kClipSound);
    tool(ToolId::Cutter).unlocked = true;
    makeAvailable(ToolId::Cutter);
    t.atTarget = false;
}

void level_3::completeCut() {
    putOnTarget(ToolId::FirstClip);
    putOnTarget(ToolId::SecondClip);
    if (!tool(ToolId::Cutter).atTarget) return;
    cancelAllTimed();
    putOnTarget(ToolId::Cutter);
    setProgress(60);
    cut_anmation();
    tool(ToolId::Bandage).unlocked = true;
    makeAvailable(ToolId::Bandage);
}

// Let go before the navel, the bandage stays where it is; on the navel, every later touch end
// counts it again (the bar is re-set to 80 %), but its sparkle plays once.
void level_3::releaseBandage() {
    Tool& t = tool(ToolId::Bandage);
    if (!t.unlocked) return;
    if (bandageDrag == 1) {
        bandageDrag = 0;
        t.held = held::none;
    }
    if (game::touches(*t.pair.icon, touch_point)) t.held = held::releasedOnTool;
    if (game::touches(*t.pair.inUse, touch_point)) {
        t.held = held::releasedOnTool;
        if (t.arrived) {
            putOnTarget(ToolId::Bandage);
            blanketUnlocked = true;
            blanketPicked = false;
        }
    }
    if (!t.atTarget) return;
    cancelAllTimed();
    hand(Hand::Bandage).hide();
    reorderChild(t.pair.inUse, kBandageZOnNavel);
    setProgress(80);
    blanketUnlocked = true;
    blanketIcon->setOpacity(code::available);
    if (bandageSparkles == 1) scheduleOnce<&level_3::tool_completion_p>(kCompletionSparkleAfter);
    else cancelAllTimed();
    ++bandageSparkles;
}

}  // namespace game
