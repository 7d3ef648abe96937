#include "engine/director.h"
#include "engine/log.h"
#include "game/shared/game_state.h"
#include "game/shared/log_tag.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/care/care.h"

namespace game {

using namespace care;

void maternityphase4::title_s() { playEffect(kOpeningPrompt); }

void maternityphase4::titleSound2() {
    if (gameState.music == 1) engine::Director::instance().audio().playBackgroundMusic(kMusic, true);
}

void maternityphase4::tool1_sound_sch() { playEffect(rowOf(Tool::Dropper).promptFile); }
void maternityphase4::tool2_sound_sch() { playEffect(rowOf(Tool::Tissue).promptFile); }
void maternityphase4::tool3_sound_sch() { playEffect(rowOf(Tool::Tube).promptFile); }
void maternityphase4::tool4_sound_sch() { playEffect(rowOf(Tool::Thermometer).promptFile); }
void maternityphase4::tool5_sound_sch() { playEffect(rowOf(Tool::IceBag).promptFile); }

void maternityphase4::for_sound_t1() { tools[indexOf(Tool::Dropper)].latch.rearm(); }
void maternityphase4::for_sound_t2() { tools[indexOf(Tool::Tissue)].latch.rearm(); }
void maternityphase4::for_sound_t3() { tools[indexOf(Tool::Tube)].latch.rearm(); }
void maternityphase4::for_sound() { tools[indexOf(Tool::Thermometer)].latch.rearm(); }
void maternityphase4::for_sound_t5() { tools[indexOf(Tool::IceBag)].latch.rearm(); }

void maternityphase4::prompt(Tool t) {
    PromptLatch& latch = tools[indexOf(t)].latch;
    if (latch.value() != 1) {
        engine::log(kLogTag, "pause");
        return;
    }
    const double delay = rowOf(t).promptDelay;
    const Rearm rearm = Rearm::once(kPromptRearm);
    switch (t) {
    case Tool::Dropper:
        latch.pickUp<&maternityphase4::tool1_sound_sch, &maternityphase4::for_sound_t1>(*this, delay, rearm);
        break;
    case Tool::Tissue:
        latch.pickUp<&maternityphase4::tool2_sound_sch, &maternityphase4::for_sound_t2>(*this, delay, rearm);
        break;
    case Tool::Tube:
        latch.pickUp<&maternityphase4::tool3_sound_sch, &maternityphase4::for_sound_t3>(*this, delay, rearm);
        break;
    case Tool::Thermometer:
        latch.pickUp<&maternityphase4::tool4_sound_sch, &maternityphase4::for_sound>(*this, delay, rearm);
        break;
    case Tool::IceBag:
        latch.pickUp<&maternityphase4::tool5_sound_sch, &maternityphase4::for_sound_t5>(*this, delay, rearm);
        break;
    }
    engine::log(kLogTag, "resume");
}

// Once per frame while the tissue rubs, until a late contact or the release cancels it.
void maternityphase4::tool2_sound_sch1() {
    playEffect(kTissueSound);
    engine::Director::instance().audio().setEffectsVolume(1.0f);
}

void maternityphase4::temp_s1() { playEffect(kThermometerSound); }
void maternityphase4::temp_s2() { playEffect(kIceBagSound); }

}  // namespace game
