#include "engine/director.h"
#include "game/phases/checkup/checkup.h"
#include "game/shared/game_state.h"
#include "game/shared/sound_files.h"

namespace game {

namespace {
void play(const char* file) {
    engine::Director::instance().audio().playEffect(file);
}
} // namespace

void level_1::title_s() {
    play("i have come for check up.mp3");
}

void level_1::titleSound2() {
    if (gameState.music == 1)
        engine::Director::instance().audio().playBackgroundMusic(sound_files::kMainScreenMusic, true);
}

void level_1::tool1_sound_sch() {
    play("check babys heart beat.mp3");
}
void level_1::tool3_sound_sch() {
    play("aply some jell.mp3");
}
void level_1::tool4_sound_sch() {
    play("its sonography time.mp3");
}
void level_1::tool5_sound_sch() {
    play("need to check the ecg.mp3");
}

void level_1::for_sound_t1() {
    stethoPrompt.rearm();
}
void level_1::for_sound_t3() {
    tubePrompt.rearm();
}
void level_1::for_sound_t4() {
    scannerPrompt.rearm();
}
void level_1::for_sound_t5() {
    monitorPrompt.rearm();
}

void level_1::continuesound() {
    play("lets continue.mp3");
}
void level_1::waitingsound() {
    play("waiting for your help.mp3");
}
void level_1::whererusound() {
    play("where are you.mp3");
}

} // namespace game
