#include <algorithm>

#include "engine/log.h"
#include "game/characters/baby_character.h"
#include "game/phases/care/care.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/frame/completion_sparkle.h"
#include "game/phases/frame/phase_completion.h"
#include "game/shared/log_tag.h"

namespace game {

using namespace care;

namespace {
constexpr const char* kSmilingLips = "char1b_lips_17.png";
}  // namespace

// The three faces in one frame make the combined face of a finished treatment.
void maternityphase4::celebrate() {
    sparkle = playCompletionSparkle(*this, 5);
    engine::log(kLogTag, "hmmm");
    baby->HappyExpression();
    baby->SadExpression();
    baby->BlinkingEyeExpression();
}

void maternityphase4::creamPicturesToScaleZero() {
    for (engine::Sprite* cream : creamAtSpot) cream->setScale(0);
}

void maternityphase4::stopeyebroptool() {
    baby->unschedule<&baby_character::cry>();
    celebrate();
    atScaleZero({drops[0], drops[1]});
    baby->leftSoreEye.sprite->setVisible(false);
    const engine::Vec2 start = rowOf(Tool::Dropper).inUseStart;
    inUse(Tool::Dropper)->setPosition(ds.point(start.x, start.y));
    inUse(Tool::Dropper)->setScale(0);
    iconRefresh({Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
    icon(Tool::Dropper)->setScale(ds.uniform());
    atScaleZero({eyeTargets[0], eyeTargets[1], dropperHolder});
    if (eye_stage == 2) {
        icon(Tool::Dropper)->setOpacity(kDimmed);
        baby->rightSoreEye.sprite->setOpacity(0);
        inUse(Tool::Dropper)->setScale(0);
    }
    for (engine::ParticleSystem* tear : baby->tears) tear->setVisible(false);
    if (eye_drop_token) {
        progress.step();
        atScaleZero({inUse(Tool::Tissue), thermometerOnHead, iceBagOnHead});
        creamPicturesToScaleZero();
        taskDone[indexOf(Tool::Dropper)] = true;
        all_con();
    }
    for (Tool t : kAllTools) icon(t)->setPosition(ds.point(rowOf(t).home.x, rowOf(t).home.y));
}

void maternityphase4::rub() {
    atScaleZero({baby->firstMucus.sprite, baby->secondMucus.sprite});
    // The rubbing sound goes on only while the tissue is still in the finger.
    if (tissue_in_hand) schedule<&maternityphase4::tool2_sound_sch1>(0.0001);
    playEffect(kTissueSound);
    tissue_step = 1;
    celebrate();
}

void maternityphase4::takeTissueStep() {
    progress.step();
    tissue_step = 2;
    atScaleZero({inUse(Tool::Dropper), thermometerOnHead, iceBagOnHead});
    creamPicturesToScaleZero();
    taskDone[indexOf(Tool::Tissue)] = true;
    all_con();
}

void maternityphase4::stoptubetool() {
    celebrate();
    setTouchEnabled(true);
    for (engine::Sprite* target : creamTargets) target->setScale(0);
    for (engine::Sprite* cream : creamAtSpot) cream->setVisible(false);
    tubeAtSpot[0]->setScale(0);
    for (std::size_t n = 1; n < tubeAtSpot.size(); ++n) tubeAtSpot[n]->setVisible(false);
    const engine::Vec2 start = rowOf(Tool::Tube).inUseStart;
    inUse(Tool::Tube)->setScale(0);
    inUse(Tool::Tube)->setPosition(ds.point(start.x, start.y));
    icon(Tool::Tube)->setVisible(true);
    icon(Tool::Tube)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
    // After the celebration, as every other ending: a completion before it would lose the
    // smile and the breath to the celebration's faces.
    if (taskDone[indexOf(Tool::Tube)]) all_con();
}

void maternityphase4::stopheadcontroller1() {
    unschedule<&maternityphase4::temp_s1>();
    celebrate();
    thermometerOnHead->setVisible(false);
    thermometerOnHead->setScale(0);
    const engine::Vec2 start = rowOf(Tool::Thermometer).inUseStart;
    inUse(Tool::Thermometer)->setScale(0);
    inUse(Tool::Thermometer)->setPosition(ds.point(start.x, start.y));
    inUse(Tool::Thermometer)->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube});
    if (thermometer_token == 1) {
        progress.step();
        thermometer_token = 2;
        taskDone[indexOf(Tool::Thermometer)] = true;
        all_con();
        atScaleZero({inUse(Tool::Tissue), inUse(Tool::Dropper), iceBagOnHead});
        creamPicturesToScaleZero();
    }
    icon(Tool::Thermometer)->setOpacity(kAvailable);
    icon(Tool::Thermometer)->setScale(ds.uniform());
    icon(Tool::IceBag)->setOpacity(kAvailable);
}

void maternityphase4::stopheadcontroller2() {
    unschedule<&maternityphase4::temp_s2>();
    setTouchEnabled(true);
    icon(Tool::IceBag)->setVisible(true);
    iceBagOnHead->setScale(0);
    celebrate();
    const engine::Vec2 start = rowOf(Tool::IceBag).inUseStart;
    inUse(Tool::IceBag)->setPosition(ds.point(start.x, start.y));
    inUse(Tool::IceBag)->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube});
    if (ice_bag_token == 1) {
        progress.step();
        ice_bag_token = 2;
        taskDone[indexOf(Tool::IceBag)] = true;
        all_con();
        atScaleZero({inUse(Tool::Tissue), inUse(Tool::Dropper), thermometerOnHead});
        creamPicturesToScaleZero();
    }
    icon(Tool::IceBag)->setScale(ds.uniform());
    icon(Tool::IceBag)->setOpacity(kAvailable);
    icon(Tool::Thermometer)->setOpacity(kAvailable);
}

void maternityphase4::all_con() {
    if (!std::all_of(taskDone.begin(), taskDone.end(), [](bool done) { return done; })) return;
    baby->HappyExpression();
    baby->lips.sprite->setTexture(kSmilingLips);
    if (progress.percentage() != 100) return;
    baby->Character_Breathing();
    baby->schedule<&baby_character::RandomExpression>(5.0);
    completePhase(settings, progress);
}

}  // namespace game
