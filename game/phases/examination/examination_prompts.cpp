#include "game/shared/game_state.h"
#include "game/phases/examination/examination_sounds.h"
#include "game/phases/examination/examination.h"

namespace game {

using namespace examination;

void New_Phase2::title_s() {
    playEffect(kOpeningPrompt);
}

void New_Phase2::titleSound2() {
    if (gameState.music == 1) engine::Director::instance().audio().playBackgroundMusic(kMusic, true);
}

void New_Phase2::tool1_sound_sch() {
    playEffect(layoutOf(Instrument::Meter).promptFile);
}
void New_Phase2::tool2_sound_sch() {
    playEffect(layoutOf(Instrument::Ecg).promptFile);
}
void New_Phase2::tool3_sound_sch() {
    playEffect(layoutOf(Instrument::Thermometer).promptFile);
}
void New_Phase2::tool4_sound_sch() {
    playEffect(layoutOf(Instrument::Saline).promptFile);
}
void New_Phase2::tool5_sound_sch() {
    playEffect(layoutOf(Instrument::Mask).promptFile);
}

void New_Phase2::for_sound_t1() {
    tool(Instrument::Meter).latch.rearm();
}
void New_Phase2::for_sound_t2() {
    tool(Instrument::Ecg).latch.rearm();
}
void New_Phase2::for_sound_t3() {
    tool(Instrument::Thermometer).latch.rearm();
}
void New_Phase2::for_sound_t4() {
    tool(Instrument::Saline).latch.rearm();
}
void New_Phase2::for_sound_t5() {
    tool(Instrument::Mask).latch.rearm();
}

// Every frame while the finger stays on the bulb, until the release cancels it.
void New_Phase2::bood_sound() {
    playEffect(kPumpSound);
}

void New_Phase2::temp_s1() {
    playEffect(kThermometerSound);
}

} // namespace game
