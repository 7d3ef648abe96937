/*
 * Plays the care phase's sounds: the opening one, the effects of single tools, and each tool's
 * prompt, which that tool's own latch lets through or holds back.
 */
#include "engine/director.h"
#include "engine/log.h"
#include "game/phases/care/care.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/frame/phase_entry.h"
#include "game/shared/log_tag.h"
#include "game/toolkit/services.h"

namespace game {

using namespace care;

void maternityphase4::title_s() { playEffect(kOpeningPrompt); }

void maternityphase4::prompt(Tool t) {
    PromptLatch& latch = tools[indexOf(t)].latch;
    // Only a latch value of 1 lets the prompt through; otherwise the call just logs. Each tool has
    // its own latch, so one tool's prompt does not use up another's.
    if (latch.value() != 1) {
        engine::log(kLogTag, "pause");
        return;
    }
    latch.pickUp(*this, rowOf(t).promptKeys, rowOf(t).promptFile, rowOf(t).promptDelay, Rearm::once(kPromptRearm));
    engine::log(kLogTag, "resume");
}

// Once per frame while the tissue rubs, until a late contact or the release cancels it.
void maternityphase4::tool2_sound_sch1() {
    playEffect(kTissueSound);
    audio().setEffectsVolume(1.0f);
}

void maternityphase4::temp_s1() { playEffect(kThermometerSound); }
void maternityphase4::temp_s2() { playEffect(kIceBagSound); }

}  // namespace game
