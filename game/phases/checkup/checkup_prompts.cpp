/*
 * Plays the mother's spoken prompts as one-shot effects through the Director's audio, while
 * titleSound2 plays no voice and just asks restartMusicIfOn to bring the music back.
 */
#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/phase_entry.h"

namespace game {

namespace {
void play(const char* file) { engine::Director::instance().audio().playEffect(file); }
}  // namespace

void level_1::title_s() { play("i have come for check up.mp3"); }

void level_1::titleSound2() { restartMusicIfOn(); }

void level_1::continuesound() { play("lets continue.mp3"); }
void level_1::waitingsound() { play("waiting for your help.mp3"); }
void level_1::whererusound() { play("where are you.mp3"); }

}  // namespace game
