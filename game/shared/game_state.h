#pragma once

// What outlives a scene: process-wide variables, in memory only. Every cold start begins
// with the initial values given here; the settings store keeps the rest.

namespace engine {
class Layer;
class ProgressTimer;
}  // namespace engine

namespace game {

// Selection, sound and language.
extern int lady;        // the selected mother, 1..4
extern int music;       // 1 music audible, 0 silenced
extern int LanguageID;  // device language number until the title is built, then a language index

// Language overlay bookkeeping. The overlay handles are owned by the screen they sit on.
extern bool IsOpenMultiLanguage;
extern bool isMultiComeFromMainScreen;
extern engine::Layer* multi1_MainScreen;
extern engine::Layer* multi_ChooseCharacter;
extern engine::Layer* multi_LevelScreen;
extern bool for_moreapp;

// Banner squeeze: the last percentage the Java side sent.
extern float ScalePixels;

// Check-up progress, shared by the check-up and its two zoom views across rebuilds.
extern bool first, second, third, forth, fifth;
extern int l1_t1, l1_t3, l1_t5;
extern int for_l1, for_l2;
extern int l1_t2;
extern int for_inj;
extern bool for_sono;
extern int pop;
extern int s1;
// The running check-up's progress bar; valid only while that scene runs.
extern engine::ProgressTimer* progressTimer;

// Puts every variable back to its initial value, as a cold start does.
void resetGameState();
// The check-up reset that the phase selection performs every time it is built.
void resetCheckupProgress();

}  // namespace game
