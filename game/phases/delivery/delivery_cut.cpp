#include "engine/actions.h"
#include "engine/director.h"
#include "game/characters/frame_names.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"
#include "game/toolkit/scene_change.h"

namespace game {

using namespace delivery;

// Touches stay off while the cutter closes and the cord falls away.
void level_3::cut_anmation() {
    setTouchEnabled(false);
    for (ToolId id : kCordTools) putOnTarget(id);
    tool(ToolId::Cutter)
        .pair.inUse->runAction(
            engine::animate({frameRange(kCutterFrames, 1, kCutterFrameCount), kCutterFrameSeconds, false}));
    cordFallsAway();
    KivSound::stopAllEffects();  // this also ends the baby's looping cry
    playEffect(kScissorSound);
    scheduleOnce<&level_3::previous_pos>(kAftermathAfter);
    scheduleOnce<&level_3::tool_completion_p>(kCutSparkleAfter);
    scheduleOnce<&level_3::touch>(kTouchesBackAfter);
}

void level_3::previous_pos() {
    for (ToolId id : kCordTools) {
        ToolPair& pair = tool(id).pair;
        pair.inUse->setVisible(false);
        pair.inUse->setPosition(pair.home);
    }
    cutDone = true;
    toolGate += 2;
    resetCordTools();
    hint4_sch1();
}

void level_3::touch() { setTouchEnabled(true); }

// From the cut on, every touch keeps the clips and the cutter used up on the panel.
void level_3::afterCutReset() {
    if (!cutDone) return;
    ++toolGate;
    resetCordTools();
}

void level_3::resetCordTools() {
    for (ToolId id : kCordTools) {
        Tool& t = tool(id);
        t.held = held::usedUp;
        t.locked = false;
        t.pair.icon->setPosition(t.pair.home);
        t.pair.icon->setScale(ds.uniform());
        t.pair.icon->setVisible(true);
        t.pair.inUse->setPosition(t.pair.home);
        t.pair.inUse->setScale(0);
        t.pair.inUse->setVisible(false);
    }
    // "be carefull.mp3" plays at the pick-up itself, so only the hints can still be pending.
    unschedule<&level_3::hint_sch1>();
    unschedule<&level_3::hint_sch>();
    unschedule<&level_3::plu_hint>();
    unschedule<&level_3::hint2_sch>();
    unschedule<&level_3::plu1_hint>();
    unschedule<&level_3::cut1_hint>();
    for (Hand h : {Hand::FirstClip, Hand::SecondClip, Hand::Clip1Target, Hand::Clip2Target, Hand::CutterTarget})
        hand(h).hide();
    for (ToolId id : kCordTools) tool(id).pair.icon->setOpacity(code::unavailable);
    hideTears();
}

}  // namespace game
