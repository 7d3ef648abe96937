#pragma once

// What outlives a scene: the game-wide state, in memory only. Every cold start begins with
// the initial values given here; the settings store keeps the rest. A reset is an
// assignment of a fresh value.

namespace engine {
class Layer;
class ProgressTimer;
}  // namespace engine

namespace game {

// A check-up task's progress token: its 20 % step is taken while the token is ready and
// the token then counts it. The scan's token has codes of its own.
enum class ProgressToken { Unset = 0, Ready = 1, Counted = 2, ScanReady = 3, ScanCounted = 4 };

// The injection: usable, or the blood sample is taken and it shows as used.
enum class InjectionState { Usable = 1, SampleTaken = 2 };

// The gel on the belly across check-up rebuilds.
enum class GelOnBelly { None = 0, RubbedIn = 1, ShownAgain = 2, Scanned = 3 };

// The check-up's progress, shared by the check-up and its two zoom views across rebuilds;
// the phase selection resets it every time it is built.
struct CheckupProgress {
    // The tasks done: stethoscope, injection, gel, scan, heart monitor.
    bool first = false;
    bool second = false;
    bool third = false;
    bool forth = false;
    bool fifth = false;
    // The tasks' progress tokens: stethoscope, gel, heart monitor, injection, scan.
    ProgressToken l1_t1 = ProgressToken::Ready;
    ProgressToken l1_t3 = ProgressToken::Ready;
    ProgressToken l1_t5 = ProgressToken::Ready;
    ProgressToken for_l1 = ProgressToken::Unset;
    ProgressToken for_l2 = ProgressToken::Unset;
    // The blood zoom has been visited since the reset.
    bool l1_t2 = false;
    InjectionState for_inj = InjectionState::Usable;
    // The gel has been rubbed in: the scanner is unlocked and the tube done.
    bool for_sono = false;
    GelOnBelly pop = GelOnBelly::None;
    // The check-up's opening voice prompt is still to play for this entry.
    bool s1 = true;
};

struct GameState {
    // Selection, sound and language.
    int lady = 2;         // the selected mother, 1..4
    int music = 1;        // 1 music audible, 0 silenced
    int LanguageID = 13;  // device language number until the title is built, then a language index

    // Language overlay bookkeeping. The overlay handles are owned by the screen they sit on.
    bool IsOpenMultiLanguage = false;
    bool isMultiComeFromMainScreen = false;
    engine::Layer* multi1_MainScreen = nullptr;
    engine::Layer* multi_ChooseCharacter = nullptr;
    engine::Layer* multi_LevelScreen = nullptr;
    bool for_moreapp = false;

    // Banner squeeze: the last percentage the Java side sent.
    float ScalePixels = 100.0f;

    CheckupProgress checkup;
    // The running check-up's progress bar, cleared when that scene goes; not reset with the
    // check-up's progress.
    engine::ProgressTimer* progressTimer = nullptr;
};

extern GameState gameState;

}  // namespace game
