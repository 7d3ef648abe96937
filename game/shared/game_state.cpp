#include "game/shared/game_state.h"

namespace game {

int lady = 2;
int music = 1;
int LanguageID = 13;

bool IsOpenMultiLanguage = false;
bool isMultiComeFromMainScreen = false;
engine::Layer* multi1_MainScreen = nullptr;
engine::Layer* multi_ChooseCharacter = nullptr;
engine::Layer* multi_LevelScreen = nullptr;
bool for_moreapp = false;

float ScalePixels = 100.0f;

bool first = false, second = false, third = false, forth = false, fifth = false;
int l1_t1 = 1, l1_t3 = 1, l1_t5 = 1;
int for_l1 = 0, for_l2 = 0;
int l1_t2 = 0;
int for_inj = 1;
bool for_sono = false;
int pop = 0;
int s1 = 1;
engine::ProgressTimer* progressTimer = nullptr;

void resetCheckupProgress() {
    for_l1 = 0;
    for_l2 = 0;
    l1_t1 = 1;
    l1_t2 = 0;
    l1_t3 = 1;
    l1_t5 = 1;
    s1 = 1;
    for_inj = 1;
    for_sono = false;
    first = second = third = forth = fifth = false;
    pop = 0;
}

void resetGameState() {
    lady = 2;
    music = 1;
    LanguageID = 13;
    IsOpenMultiLanguage = false;
    isMultiComeFromMainScreen = false;
    multi1_MainScreen = nullptr;
    multi_ChooseCharacter = nullptr;
    multi_LevelScreen = nullptr;
    for_moreapp = false;
    ScalePixels = 100.0f;
    resetCheckupProgress();
    progressTimer = nullptr;
}

}  // namespace game
