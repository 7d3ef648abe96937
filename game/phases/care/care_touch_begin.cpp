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

void maternityphase4::touchesBegan(const engine::TouchSet& touches) {
    touch_point = touchPoint(*this, touches);
    logTouchPoint(touch_point);
    baby->openEyes();
    // Each section runs only while its icon is available: a take dims the icons after it.
    if (available(Tool::Dropper)) beginDropper();
    if (available(Tool::Tissue)) beginTissue();
    if (available(Tool::Tube)) beginTube();
    if (available(Tool::Thermometer)) beginThermometer();
    if (available(Tool::IceBag)) beginIceBag();
}

void maternityphase4::atUniformScale(std::initializer_list<engine::Sprite*> sprites) {
    for (engine::Sprite* s : sprites) s->setScale(ds.uniform());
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

void maternityphase4::beginDropper() {
    dropper_ready = false;
    engine::Sprite* dropper = inUse(Tool::Dropper);

    if (touches(*icon(Tool::Dropper), touch_point)) {
        const engine::Vec2 offset = rowOf(Tool::Dropper).dragOffset;
        dropper->setPosition(touch_point + ds.point(offset.x, offset.y));
        playEffect(kSelectSound);
        prompt(Tool::Dropper);
        dropper->setVisible(true);
        baby->leftSoreEye.sprite->setOpacity(255);
        baby->rightSoreEye.sprite->setOpacity(255);
        dropperHolder->setVisible(true);
        if (eye_stage == 0) leftEyeHand.show();
        if (eye_stage == 1) rightEyeHand.show();
        noseHand.hide();
        hideRings();
        headHand.hide();
        icon(Tool::Dropper)->setScale(0);
        atUniformScale({icon(Tool::Tissue), icon(Tool::Tube), icon(Tool::Thermometer), icon(Tool::IceBag), dropper,
                        dropperHolder});
        atScaleZero({inUse(Tool::Tissue), inUse(Tool::Tube), inUse(Tool::Thermometer), inUse(Tool::IceBag)});
    }

    if (touches(*dropper, touch_point)) {
        held_tool = int(Tool::Dropper);
        dropper_locked = false;
        dimOthers(Tool::Dropper);
    }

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

void maternityphase4::beginTissue() {
    engine::Sprite* tissue = inUse(Tool::Tissue);
    if (touches(*icon(Tool::Tissue), touch_point)) {
        playEffect(kSelectSound);
        prompt(Tool::Tissue);
        leftEyeHand.hide();
        rightEyeHand.hide();
        noseHand.show();
        hideRings();
        headHand.hide();
        if (tissue_done) {
            baby->firstMucus.sprite->setVisible(false);
            baby->secondMucus.sprite->setVisible(false);
        }
        atUniformScale({icon(Tool::Dropper), icon(Tool::Tube), icon(Tool::Thermometer), icon(Tool::IceBag)});
        atScaleZero({inUse(Tool::Dropper), dropperHolder});
        tissue->setScale(ds.uniform());
        tissue->setVisible(true);
        tissue->setPosition(touch_point);
        atScaleZero({inUse(Tool::Tube), inUse(Tool::Thermometer), inUse(Tool::IceBag)});
    }
    if (touches(*tissue, touch_point)) {
        held_tool = int(Tool::Tissue);
        tissue_in_hand = true;
        dimOthers(Tool::Tissue);
    }
}

void maternityphase4::beginTube() {
    engine::Sprite* tube = inUse(Tool::Tube);
    if (touches(*icon(Tool::Tube), touch_point)) {
        playEffect(kSelectSound);
        hideHintHands();
        if (cream_stage == 0) {
            rings[0]->setVisible(true);
            prompt(Tool::Tube);
        }
        atUniformScale({icon(Tool::Dropper), icon(Tool::Tissue), icon(Tool::Thermometer), icon(Tool::IceBag)});
        icon(Tool::Tube)->setScale(0);
        atScaleZero({inUse(Tool::Dropper), dropperHolder, inUse(Tool::Tissue)});
        tube->setScale(ds.uniform());
        atScaleZero({inUse(Tool::Thermometer), inUse(Tool::IceBag)});
        if (cream_stage >= 1 && cream_stage <= 3) {
            rings[std::size_t(cream_stage)]->setVisible(true);
            rings[std::size_t(cream_stage - 1)]->setVisible(false);
        }
    }
    if (touches(*tube, touch_point)) {
        held_tool = int(Tool::Tube);
        tube_locked = false;
        dimOthers(Tool::Tube);
    }
    for (int n = 1; n <= 4; ++n) {
        const std::size_t k = std::size_t(n - 1);
        if (!touches(*creamTargets[k], touch_point)) continue;
        playEffect(kCreamSound);
        setTouchEnabled(false);
        tube_locked = false;
        creamAtSpot[k]->runAction(engine::animate(engine::Animation{{"tube21.png", "tube31.png"}, 0.5, false}));
        (baby->*kSpots[k].skinSpot).sprite->setVisible(false);
        cream_stage = n;
        scheduleOnce<&maternityphase4::stoptubetool>(2.0);
        spot_done[k] = true;
    }
    // Passes once: at the fourth tap; the tube is used up when that tap's ending has run, and
    // that ending asks whether the phase is complete.
    if (std::all_of(spot_done.begin(), spot_done.end(), [](bool done) { return done; })) {
        taskDone[indexOf(Tool::Tube)] = true;
        progress.step();
        atScaleZero({inUse(Tool::Tissue), inUse(Tool::Dropper), thermometerOnHead, iceBagOnHead});
    }
}

void maternityphase4::beginThermometer() {
    engine::Sprite* thermometer = inUse(Tool::Thermometer);
    if (touches(*icon(Tool::Thermometer), touch_point)) {
        engine::log(kLogTag, "4");
        const engine::Vec2 offset = rowOf(Tool::Thermometer).dragOffset;
        thermometer->setVisible(true);
        thermometer->setPosition(touch_point + ds.point(offset.x, offset.y));
        playEffect(kSelectSound);
        prompt(Tool::Thermometer);
        leftEyeHand.hide();
        rightEyeHand.hide();
        noseHand.hide();
        hideRings();
        headHand.show();
        atUniformScale({icon(Tool::Dropper), icon(Tool::Tissue), icon(Tool::Tube), icon(Tool::IceBag)});
        icon(Tool::Thermometer)->setScale(0);
        atScaleZero({inUse(Tool::Dropper), dropperHolder, inUse(Tool::Tissue), inUse(Tool::Tube)});
        thermometer->setScale(ds.uniform());
        inUse(Tool::IceBag)->setScale(0);
    }
    if (touches(*thermometer, touch_point)) {
        held_tool = int(Tool::Thermometer);
        dimOthers(Tool::Thermometer);
    }
}

void maternityphase4::beginIceBag() {
    engine::Sprite* iceBag = inUse(Tool::IceBag);
    if (touches(*icon(Tool::IceBag), touch_point)) {
        const engine::Vec2 offset = rowOf(Tool::IceBag).dragOffset;
        iceBag->setPosition(touch_point + ds.point(offset.x, offset.y));
        engine::log(kLogTag, "5");
        playEffect(kSelectSound);
        prompt(Tool::IceBag);
        leftEyeHand.hide();
        rightEyeHand.hide();
        noseHand.hide();
        hideRings();
        headHand.show();
        atUniformScale({icon(Tool::Dropper), icon(Tool::Tissue), icon(Tool::Tube), icon(Tool::Thermometer)});
        icon(Tool::IceBag)->setScale(0);
        atScaleZero({inUse(Tool::Dropper), dropperHolder, inUse(Tool::Tissue), inUse(Tool::Tube)});
        iceBag->setScale(ds.uniform());
        iceBag->setVisible(true);
    }
    if (touches(*iceBag, touch_point)) {
        held_tool = int(Tool::IceBag);
        dimOthers(Tool::IceBag);
    }
}

}  // namespace game
