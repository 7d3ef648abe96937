/*
 * Ends each treatment of the care phase and decides when the phase is complete. An ending plays
 * the celebration, puts the used sprites away, sends the tool back to its start and refreshes the
 * icons. A treatment that counts steps the progress and sets its tool's task flag, then all_con
 * checks whether every task is done. The flag has to be set before that check, and the celebration
 * has to come before it too.
 */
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

// Ends one eye's drop, so it serves both eyes: the shared clean-up runs each time, while eye_stage
// and eye_drop_token decide about the dimming and the progress.
void maternityphase4::stopeyebroptool() {
    baby->unschedule<&baby_character::cry>();
    celebrate();
    atScaleZero({drops[0], drops[1]});
    baby->leftSoreEye.sprite->setVisible(false);
    toStart(Tool::Dropper);
    inUse(Tool::Dropper)->setScale(0);
    iconRefresh({Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
    icon(Tool::Dropper)->setScale(ds.uniform());
    atScaleZero({eyeTargets[0], eyeTargets[1], dropperHolder});
    // With both eyes done the icon goes to 150. A tool is available only at exactly 255, so the
    // dropper can't be picked up from here on.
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
        tool(Tool::Dropper).task = true;
        all_con();
    }
    // Every icon returns to its row's home point, the dropper's to design point {128, 161}, for
    // example.
    for (Tool t : kAllTools) icon(t)->setPosition(ds.point(rowOf(t).home.x, rowOf(t).home.y));
}

void maternityphase4::rub() {
    atScaleZero({baby->firstMucus.sprite, baby->secondMucus.sprite});
    // The rubbing sound goes on only while the tissue is still in the finger.
    if (tool(Tool::Tissue).inHand) schedule<&maternityphase4::tool2_sound_sch1>(0.0001);
    playEffect(kTissueSound);
    // The progress step is not taken here but left to the touch end, through takeTissueStep.
    tissue_step = 1;
    celebrate();
}

// Setting tissue_step back to 2 uses up the pending step, so one finished rub moves the progress
// once.
void maternityphase4::takeTissueStep() {
    progress.step();
    tissue_step = 2;
    atScaleZero({inUse(Tool::Dropper), thermometerOnHead, iceBagOnHead});
    creamPicturesToScaleZero();
    tool(Tool::Tissue).task = true;
    all_con();
}

// Unlike the other endings, this one neither steps the progress nor sets the task flag. It just
// reads the flag, which must therefore be set before this runs if the tube is to count.
void maternityphase4::stoptubetool() {
    celebrate();
    setTouchEnabled(true);
    for (engine::Sprite* target : creamTargets) target->setScale(0);
    for (engine::Sprite* cream : creamAtSpot) cream->setVisible(false);
    // The first tube picture is put away by scale and the other three by visibility, so showing
    // one again means restoring the matching property.
    tubeAtSpot[0]->setScale(0);
    for (std::size_t n = 1; n < tubeAtSpot.size(); ++n) tubeAtSpot[n]->setVisible(false);
    inUse(Tool::Tube)->setScale(0);
    toStart(Tool::Tube);
    icon(Tool::Tube)->setVisible(true);
    icon(Tool::Tube)->setScale(ds.uniform());
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube, Tool::Thermometer, Tool::IceBag});
    // After the celebration, as every other ending: a completion before it would lose the
    // smile and the breath to the celebration's faces.
    if (tool(Tool::Tube).task) all_con();
}

void maternityphase4::stopheadcontroller1() {
    unschedule<&maternityphase4::temp_s1>();
    celebrate();
    thermometerOnHead->setVisible(false);
    thermometerOnHead->setScale(0);
    inUse(Tool::Thermometer)->setScale(0);
    toStart(Tool::Thermometer);
    inUse(Tool::Thermometer)->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube});
    countFirstHeadTreatment(Tool::Thermometer, iceBagOnHead);
    // Both head tools go back to 255 directly rather than through iconRefresh, which keeps them
    // usable after their first treatment.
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
    toStart(Tool::IceBag);
    inUse(Tool::IceBag)->setVisible(false);
    iconRefresh({Tool::Dropper, Tool::Tissue, Tool::Tube});
    countFirstHeadTreatment(Tool::IceBag, thermometerOnHead);
    icon(Tool::IceBag)->setScale(ds.uniform());
    icon(Tool::IceBag)->setOpacity(kAvailable);
    icon(Tool::Thermometer)->setOpacity(kAvailable);
}

// The thermometer and the ice bag can be used again; only the first treatment counts.
void maternityphase4::countFirstHeadTreatment(Tool t, engine::Sprite* otherOnHead) {
    // A repeat leaves here with the progress unchanged and also skips the clean-up below. The
    // first treatment turns the token from 1 to 2.
    if (tool(t).token != 1) return;
    progress.step();
    tool(t).token = 2;
    tool(t).task = true;
    all_con();
    atScaleZero({inUse(Tool::Tissue), inUse(Tool::Dropper), otherOnHead});
    creamPicturesToScaleZero();
}

// Has two gates: the smile needs all five task flags, the end of the phase also needs a progress
// of exactly 100. If the flags are set but the steps add up to less, the baby smiles and the phase
// stays open.
void maternityphase4::all_con() {
    if (!std::all_of(tools.begin(), tools.end(), [](const CareTool& t) { return t.task; })) return;
    baby->HappyExpression();
    // Set after HappyExpression so that this picture is the one that stays on the lips.
    baby->lips.sprite->setTexture(kSmilingLips);
    if (progress.percentage() != 100) return;
    baby->Character_Breathing();
    baby->schedule<&baby_character::RandomExpression>(5.0);
    completePhase(settings, progress);
}

}  // namespace game
