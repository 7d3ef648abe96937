/*
 * Plays the scene's spoken lines, one clip per callback; init schedules them, and a touch end
 * unschedules those still waiting.
 */
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/phase_entry.h"
#include "game/toolkit/services.h"

namespace game {

void level_1::title_s() { playEffect("i have come for check up.mp3"); }

void level_1::continuesound() { playEffect("lets continue.mp3"); }
void level_1::waitingsound() { playEffect("waiting for your help.mp3"); }
void level_1::whererusound() { playEffect("where are you.mp3"); }

}  // namespace game
