#include <algorithm>

#include "engine/actions.h"
#include "engine/log.h"
#include "game/characters/baby_character.h"
#include "game/characters/frame_names.h"
#include "game/phases/care/care.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/care/touch_log.h"
#include "game/phases/frame/hit_test.h"
#include "game/shared/log_tag.h"
#include "game/toolkit/touch_point.h"

namespace game {

using namespace care;

// By tool, in panel order.
const std::array<maternityphase4::ToolSteps, kToolCount> maternityphase4::kSteps = {{
    {&maternityphase4::pointAtEye, &maternityphase4::giveDrop, &maternityphase4::arriveAtEye,
     &maternityphase4::letGoDropper},
    {&maternityphase4::pointAtNose, nullptr, &maternityphase4::rubNose, &maternityphase4::letGoTissue},
    {&maternityphase4::pointAtSpot, &maternityphase4::giveCream, &maternityphase4::arriveAtSpot,
     &maternityphase4::letGoTube},
    {&maternityphase4::pointAtHead, nullptr, &maternityphase4::arriveThermometer, nullptr},
    {&maternityphase4::pointAtHead, nullptr, &maternityphase4::arriveIceBag, nullptr},
}};

void maternityphase4::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    logTouchPoint(touch_point);
    baby->openEyes();
    // Each section runs only while its icon is available: a take dims the icons after it.
    for (Tool t : kAllTools)
        if (available(t)) begin(t);
}

// A tool is picked up from its icon and taken by touching its in-use sprite, usually both in
// one touch.
void maternityphase4::begin(Tool t) {
    if (touches(*icon(t), touch_point)) pickUp(t);
    if (touches(*inUse(t), touch_point)) take(t);
    if (auto tap = kSteps[indexOf(t)].tap) (this->*tap)();
}

void maternityphase4::pickUp(Tool t) {
    const ToolRow& row = rowOf(t);
    if (row.pickUpAt != PickUpAt::Panel) {
        const engine::Vec2 offset = row.pickUpAt == PickUpAt::DragOffset ? row.dragOffset : engine::Vec2{};
        inUse(t)->setPosition(touch_point + ds.point(offset.x, offset.y));
    }
    if (row.pickUpLog) engine::log(kLogTag, row.pickUpLog);
    playEffect(kSelectSound);
    if (row.promptsAtEveryPickUp) prompt(t);
    (this->*kSteps[indexOf(t)].pickUp)();
    layOutPanelFor(t);
    inUse(t)->setVisible(true);
}

// The picked tool's in-use sprite out, every other tool back on the panel.
void maternityphase4::layOutPanelFor(Tool picked) {
    for (Tool t : kAllTools) {
        if (t == picked) continue;
        icon(t)->setScale(ds.uniform());
        inUse(t)->setScale(0);
    }
    if (!rowOf(picked).iconStaysAtPickUp) icon(picked)->setScale(0);
    inUse(picked)->setScale(ds.uniform());
    dropperHolder->setScale(picked == Tool::Dropper ? ds.uniform() : 0);
}

void maternityphase4::take(Tool t) {
    held_tool = int(t);
    tool(t).locked = false;
    tool(t).inHand = true;
    dimOthers(t);
}

void maternityphase4::atScaleZero(std::initializer_list<engine::Sprite*> sprites) {
    for (engine::Sprite* s : sprites) s->setScale(0);
}

void maternityphase4::dimOthers(Tool taken) {
    for (Tool t : kAllTools)
        if (t != taken) icon(t)->setOpacity(rowOf(t).dimmedWhileAnotherIsTaken);
}

void maternityphase4::hideRings() {
    for (engine::Sprite* ring : rings) ring->setVisible(false);
}

// --- each tool's pick-up ----------------------------------------------------------------

void maternityphase4::pointAtEye() {
    baby->leftSoreEye.sprite->setOpacity(255);
    baby->rightSoreEye.sprite->setOpacity(255);
    dropperHolder->setVisible(true);
    if (eye_stage == 0) leftEyeHand.show();
    if (eye_stage == 1) rightEyeHand.show();
    noseHand.hide();
    hideRings();
    headHand.hide();
}

void maternityphase4::pointAtNose() {
    leftEyeHand.hide();
    rightEyeHand.hide();
    noseHand.show();
    hideRings();
    headHand.hide();
    if (tissue_done) {
        baby->firstMucus.sprite->setVisible(false);
        baby->secondMucus.sprite->setVisible(false);
    }
}

// The ring on the spot in turn; the prompt only before the first spot.
void maternityphase4::pointAtSpot() {
    hideHintHands();
    if (cream_stage == 0) {
        rings[0]->setVisible(true);
        prompt(Tool::Tube);
    }
    if (cream_stage >= 1 && cream_stage <= 3) {
        rings[std::size_t(cream_stage)]->setVisible(true);
        rings[std::size_t(cream_stage - 1)]->setVisible(false);
    }
}

void maternityphase4::pointAtHead() {
    leftEyeHand.hide();
    rightEyeHand.hide();
    noseHand.hide();
    hideRings();
    headHand.show();
}

// --- the taps after an arrival ------------------------------------------------------------

void maternityphase4::giveDrop() {
    dropper_ready = false;
    for (int eye = 0; eye < 2; ++eye)
        if (touches(*eyeTargets[std::size_t(eye)], touch_point)) dropInto(eye);
}

// The target only has a size after the dropper's arrival at that eye.
void maternityphase4::dropInto(int eye) {
    const std::size_t e = std::size_t(eye);
    if (first_drop[e] == 1) {
        playEffect(kEyeDropSound);
        ++first_drop[e];
    }
    if (eye == 1) eye_stage = 2;
    dropper_ready = true;
    // The left eye's squeeze ends on the open dropper; the right one's stays squeezed.
    std::vector<std::string> squeeze = frameRange("Eye_Deoper_Use_%d.png", 1, 5);
    if (eye == 0) squeeze.push_back("Eye_Deoper_Use_1.png");
    inUse(Tool::Dropper)->runAction(engine::animate(engine::Animation{std::move(squeeze), 0.2, false}));
    scheduleOnce<&maternityphase4::stopeyebroptool>(3.0);

    const float x = kEyes[e].dropAt.x;
    drops[e]->runAction(
        engine::sequence(engine::scaleTo(0.2, ds.uniform()), engine::moveTo(0.1, ds.point(x, kDropFallY[0])),
                         engine::scaleTo(0.01, 0.9f * ds.uniform()), engine::moveTo(0.002, ds.point(x, kDropFallY[1])),
                         engine::scaleTo(0.05, 0.5f * ds.uniform()), engine::scaleTo(0.05, 0.0f)));
    BabyPart& overlay = eye == 0 ? baby->leftSoreEye : baby->rightSoreEye;
    overlay.sprite->setOpacity(kEyes[e].overlayOpacity);
    if (eye == 0) eye_stage = 1;
    held_tool = 100;
    if (eye == 1) eye_drop_token = true;
}

// A cream target only has a size after the tube's arrival at its spot.
void maternityphase4::giveCream() {
    for (int n = 1; n <= 4; ++n) {
        const std::size_t k = std::size_t(n - 1);
        if (!touches(*creamTargets[k], touch_point)) continue;
        playEffect(kCreamSound);
        setTouchEnabled(false);
        tool(Tool::Tube).locked = false;
        creamAtSpot[k]->runAction(engine::animate(engine::Animation{{"tube21.png", "tube31.png"}, 0.5, false}));
        (baby->*kSpots[k].skinSpot).sprite->setVisible(false);
        cream_stage = n;
        scheduleOnce<&maternityphase4::stoptubetool>(2.0);
        spot_done[k] = true;
    }
    // Passes once: at the fourth tap; the tube is used up when that tap's ending has run, and
    // that ending asks whether the phase is complete.
    if (std::all_of(spot_done.begin(), spot_done.end(), [](bool done) { return done; })) {
        tool(Tool::Tube).task = true;
        progress.step();
        atScaleZero({inUse(Tool::Tissue), inUse(Tool::Dropper), thermometerOnHead, iceBagOnHead});
    }
}

}  // namespace game
