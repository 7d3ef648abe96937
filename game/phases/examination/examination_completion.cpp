/*
 * Takes each examination task's progress step once and ends the phase when every task flag is set
 * and the bar is full.
 */
#include <algorithm>

#include "game/characters/mom_character.h"
#include "game/phases/examination/examination.h"
#include "game/phases/frame/completion_sparkle.h"
#include "game/phases/frame/phase_completion.h"

namespace game {

using namespace examination;

void New_Phase2::for_sound_pa() {
    sparkle = playCompletionSparkle(*this);
    mother->HappyExpression();
}

// A tool may be used again; its task's step is taken once.
void New_Phase2::takeProgressStep(Instrument i) {
    Tool& t = tool(i);
    // init() sets the token to 1, so a treatment repeated after its step (token 2) returns here
    // without moving the bar.
    if (t.token != 1) return;
    progress.step();
    t.token = 2;
    t.task = true;
    all_con();
}

void New_Phase2::all_con() {
    if (!std::all_of(tools.begin(), tools.end(), [](const Tool& t) { return t.task; })) return;
    if (!progress.isFull()) return;
    completePhase(settings, progress);
}

}  // namespace game
