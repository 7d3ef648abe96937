/*
 * Runs the settings bar once for each of four phase scenes and checks folding, sound switch, menu
 * button, back key and what happens when a phase is completed. A table row holds what differs
 * between the scenes, and the fixture builds a layer with only a settings bar and a progress bar.
 * The tests act by taps or direct calls, step frames and then read the menus, the recorded audio
 * calls, the stored settings and the class of the running scene's first child. Much of it is
 * timing, at 60 frames a second, so the order of taps and frame steps matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_completion.h"
#include "game/phases/frame/settings_bar.h"
#include "game/screens/phase_selection.h"
#include "game/shared/game_state.h"
#include "game/shared/settings_keys.h"
#include "game_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using game::PhaseScene;

// A phase scene reduced to its settings bar, progress bar and back key.
class BarScene : public engine::Layer {
public:
    explicit BarScene(PhaseScene scene) : settings(scene) {}
    const char* className() const override { return "BarScene"; }
    // Called before the layer is run, so the first frame already has both bars.
    void build() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        progress = game::ProgressBar::add(*this);
        settings.build(*this);
    }
    void keyBackClicked() override { game::leaveByBackKey(*this, game::SceneId::PhaseSelection); }

    game::SettingsBar settings;
    game::ProgressBar progress;
};

// The bar of each phase scene, as the scenes' table gives it.
struct BarRow {
    PhaseScene scene;
    const char* name;
    const char* pressSound;
    const char* switchSound;
    float musicOnVolume;
    std::vector<std::string> leaving;  // audio calls of the menu button before the scene goes
    // The sound and menu buttons lie at 99: a settings menu at 100 covers them while folded, and
    // at 4 it lies beneath them.
    int settingsZ;
    long respondFrames;  // after a press that unfolds
    // Frames from the completion until the bar opens by itself: 180 is 3 s, 6 is 0.1 s.
    long openFramesAtCompletion;
    // The number that completing this scene stores, provided the one before it is stored already.
    int phase;
};

const BarRow kRows[] = {
    {PhaseScene::level_1,
     "level_1",
     "joint tap.mp3",
     "pick button.mp3",
     0.3f,
     {"effect joint tap.mp3"},
     100,
     30,
     180,
     1},
    {PhaseScene::New_Phase2,
     "New_Phase2",
     "other button.mp3",
     "other button.mp3",
     0.2f,
     {"stop all effects", "effect other button.mp3"},
     100,
     30,
     180,
     2},
    {PhaseScene::level_3,
     "level_3",
     "other button.mp3",
     "other button.mp3",
     0.3f,
     {"stop all effects", "effect other button.mp3"},
     4,
     0,
     12,
     3},
    {PhaseScene::maternityphase4,
     "maternityphase4",
     "other button.mp3",
     "other button.mp3",
     0.2f,
     {"stop all effects", "effect other button.mp3"},
     100,
     30,
     6,
     4},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its bytes.
void PrintTo(const BarRow& row, std::ostream* os) { *os << row.name; }

// Where all three menus lie while folded, and so also the point to tap for the settings button.
constexpr Vec2 kHome{680, 950};

class SettingsBarTest : public GameFixture, public ::testing::WithParamInterface<BarRow> {
protected:
    // The pictures are registered before enter() builds the buttons from them, and their size
    // gives the taps an area to hit.
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* file : {"setting.png", "sound-on.png", "sound-off.png", "menu.png"})
            TestPictures::instance().add(file, 60, 60);
        for (const char* file : {"bar.png", "progress.png", "v_full.png"}) TestPictures::instance().add(file, 40, 10);
    }
    void enter() {
        auto layer = std::make_unique<BarScene>(GetParam().scene);
        layer->build();
        scene = run(std::move(layer));
        // Points into the layer the running scene owns, so it must not be used once that scene has
        // been replaced. In the tests, plain settings is the fixture's store and not the scene's
        // bar.
        bar = &scene->settings;
    }
    void pressSettings() { tap(kHome); }
    // Taps the sound switch at the point (where it is now by default); true when it switched.
    bool soundSwitchResponds() { return soundSwitchRespondsAt(bar->soundMenu()->position()); }
    // Judges by the music flag in the game state. A tap that switched is repeated, so the probe
    // leaves the flag as it found it, though its taps take frames and add audio calls.
    bool soundSwitchRespondsAt(Vec2 p) {
        const int before = game::gameState.music;
        tap(p);
        const bool switched = game::gameState.music != before;
        if (switched) tap(p);  // and back
        return switched;
    }
    // Names a scene by its first child, since the layer carries the class name; a scene without
    // children gives an empty string.
    const char* runningSceneClass() const {
        const auto& children = director().runningScene()->children();
        return children.empty() ? "" : children.front()->className();
    }

    BarScene* scene = nullptr;
    game::SettingsBar* bar = nullptr;
};

TEST_P(SettingsBarTest, IsBuiltFoldedAtTheTopRightWithTheSceneVolume) {
    enter();
    const BarRow& row = GetParam();
    for (const engine::Menu* menu : {bar->settingsMenu(), bar->soundMenu(), bar->menuButtonMenu()}) {
        EXPECT_EQ(menu->position(), kHome);
        EXPECT_EQ(menu->parent(), scene);
    }
    EXPECT_EQ(bar->soundMenu()->zOrder(), 99);
    EXPECT_EQ(bar->menuButtonMenu()->zOrder(), 99);
    EXPECT_EQ(bar->settingsMenu()->zOrder(), row.settingsZ);
    EXPECT_FALSE(bar->soundMenu()->isVisible());
    EXPECT_FALSE(bar->menuButtonMenu()->isVisible());
    // Visibility and response are checked apart, because the bar changes them at different times
    // when it folds.
    EXPECT_FALSE(bar->soundMenu()->isEnabled());
    EXPECT_FALSE(bar->menuButtonMenu()->isEnabled());
    EXPECT_TRUE(bar->settingsMenu()->isEnabled());
    EXPECT_FALSE(bar->isOpen());
    EXPECT_FLOAT_EQ(audio.musicVolume, row.musicOnVolume);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 1.0f);
    EXPECT_EQ(bar->soundButton()->normalImage()->pictureFile(), "sound-on.png");
    EXPECT_EQ(bar->soundButton()->selectedImage()->pictureFile(), "sound-off.png");
}

// Switched off in one phase, the next phase starts silent.
TEST_P(SettingsBarTest, ASceneEnteredWithTheSoundOffStartsSilent) {
    // Set before enter(), because the bar takes its volume and picture from the flag while it is
    // set up.
    game::gameState.music = 0;
    enter();
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    EXPECT_EQ(bar->soundButton()->normalImage()->pictureFile(), "sound-off.png");
}

TEST_P(SettingsBarTest, FoldsAndUnfoldsManyTimesAndTheButtonsRespondOnlyWhileOpen) {
    enter();
    const BarRow& row = GetParam();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Cleared each round so that the count below covers this round's press alone.
        audio.calls.clear();
        pressSettings();
        EXPECT_EQ(audio.effectsPlayed(row.pressSound), 1);
        EXPECT_TRUE(bar->isOpen());
        EXPECT_TRUE(bar->soundMenu()->isVisible());
        // Where respondFrames is 30, the buttons must still be dead after 29 frames and alive
        // shortly after. With 0, as in level_3, they answer at once and this part is skipped.
        if (row.respondFrames > 0) {
            frames(row.respondFrames - 1);
            EXPECT_FALSE(bar->menuButtonMenu()->isEnabled());
            EXPECT_FALSE(soundSwitchResponds());
            frames(2);
        }
        EXPECT_TRUE(bar->menuButtonMenu()->isEnabled());
        // The rest of the one second unfold, 30 or 60 frames. It ends with the buttons 120 and 240
        // below the settings button.
        frames(60 - row.respondFrames);
        EXPECT_EQ(bar->soundMenu()->position(), (Vec2{680, 830}));
        EXPECT_EQ(bar->menuButtonMenu()->position(), (Vec2{680, 710}));
        EXPECT_TRUE(soundSwitchResponds());

        pressSettings();
        EXPECT_FALSE(bar->isOpen());
        EXPECT_FALSE(bar->menuButtonMenu()->isEnabled());
        EXPECT_FALSE(soundSwitchResponds());  // still in sight, no longer responding
        frames(60);
        EXPECT_EQ(bar->soundMenu()->position(), kHome);
        EXPECT_EQ(bar->menuButtonMenu()->position(), kHome);
        EXPECT_FALSE(bar->soundMenu()->isVisible());
        EXPECT_FALSE(bar->menuButtonMenu()->isVisible());
        // Probes the unfolded place by its point, since the switch itself is now back under the
        // settings button, where a tap would unfold the bar.
        EXPECT_FALSE(soundSwitchRespondsAt({680, 830}));
        frames(30);
    }
}

TEST_P(SettingsBarTest, ASecondPressDuringTheUnfoldFoldsBackFromWhereTheButtonsAre) {
    enter();
    const BarRow& row = GetParam();
    pressSettings();
    // Eleven frames in, the buttons are on their way, and only a row with no response delay has
    // them enabled.
    frames(11);
    EXPECT_EQ(bar->menuButtonMenu()->isEnabled(), row.respondFrames == 0);

    pressSettings();  // a tap presses at its release, a frame after it began
    const Vec2 sound = bar->soundMenu()->position();
    const Vec2 menu = bar->menuButtonMenu()->position();
    ASSERT_LT(sound.y, 950.0f);
    ASSERT_GT(sound.y, 830.0f);
    EXPECT_FALSE(bar->menuButtonMenu()->isEnabled());
    frames(1);
    // The fold has to start from the present height. A fold starting from the unfolded end would
    // jump to 830 within this frame.
    EXPECT_NEAR(bar->soundMenu()->position().y, sound.y, 1.0f);
    EXPECT_NEAR(bar->menuButtonMenu()->position().y, menu.y, 1.0f);
    for (int f = 0; f < 59; ++f) {
        frames(1);
        // Checked on each frame because the first press was to enable the buttons after 30 frames,
        // which falls within this fold. The second press must have cancelled that.
        ASSERT_FALSE(bar->soundMenu()->isEnabled()) << "frame " << f;
    }
    EXPECT_EQ(bar->soundMenu()->position(), kHome);
    EXPECT_EQ(bar->menuButtonMenu()->position(), kHome);
    EXPECT_FALSE(bar->soundMenu()->isVisible());
    frames(60);
    EXPECT_FALSE(bar->menuButtonMenu()->isEnabled());
}

TEST_P(SettingsBarTest, TheSoundSwitchSilencesOnlyTheMusic) {
    enter();
    const BarRow& row = GetParam();
    audio.calls.clear();
    // Called directly, so no unfolding or press sound gets into the recorded calls.
    bar->SoundAction();
    EXPECT_EQ(game::gameState.music, 0);
    // The whole list is compared, in order: the switch's own sound, then the music volume, then
    // the effects volume, which stays at 1.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"effect " + std::string(row.switchSound), "music volume 0",
                                                     "effects volume 1"}));
    EXPECT_EQ(bar->soundButton()->normalImage()->pictureFile(), "sound-off.png");

    audio.calls.clear();
    bar->SoundAction();
    EXPECT_EQ(game::gameState.music, 1);
    EXPECT_FLOAT_EQ(audio.musicVolume, row.musicOnVolume);
    EXPECT_EQ(audio.calls.size(), 3u);
    EXPECT_EQ(audio.calls.back(), "effects volume 1");
    EXPECT_EQ(bar->soundButton()->normalImage()->pictureFile(), "sound-on.png");
    EXPECT_EQ(bar->soundButton()->selectedImage()->pictureFile(), "sound-off.png");
}

TEST_P(SettingsBarTest, TheMenuButtonLeadsToOnePhaseSelection) {
    enter();
    pressSettings();
    frames(60);
    audio.calls.clear();
    tap(bar->menuButtonMenu()->position());
    ASSERT_GE(audio.calls.size(), GetParam().leaving.size());
    // Only the first calls are compared, as more may follow while the scene is being left.
    EXPECT_EQ(std::vector<std::string>(audio.calls.begin(), audio.calls.begin() + GetParam().leaving.size()),
              GetParam().leaving);
    const std::size_t afterFirst = audio.calls.size();
    // A second press before the next frame replaces the scene must do nothing, or the selection
    // would be asked for twice.
    bar->LevelAction();
    EXPECT_EQ(audio.calls.size(), afterFirst);
    frames(1);
    EXPECT_STREQ(runningSceneClass(), "level_screen");
}

TEST_P(SettingsBarTest, TheBackKeyLeadsToThePhaseSelectionAndSwitchesItselfOff) {
    enter();
    backKey();
    EXPECT_FALSE(scene->isKeypadEnabled());
    EXPECT_STREQ(runningSceneClass(), "BarScene");  // replaced from the next frame
    frames(1);
    EXPECT_STREQ(runningSceneClass(), "level_screen");
}

TEST_P(SettingsBarTest, CompletionOpensAFoldedBarAfterTheScenesDelayAndPulsesTheMenuButton) {
    enter();
    const BarRow& row = GetParam();
    // The phase before is stored, so the completion counts: for phase 3 the value goes from 2 to 3
    // and is flushed once.
    settings.values[game::keys::Completlevel] = row.phase - 1;
    game::completePhase(*bar, scene->progress);
    EXPECT_TRUE(scene->progress.fullMark()->isVisible());
    EXPECT_EQ(scene->progress.percentage(), 100.0f);
    EXPECT_EQ(settings.getInt(game::keys::Completlevel), row.phase);
    EXPECT_EQ(settings.flushes, 1);

    // Closed one frame before the delay is over and open on the next, 179 and 180 in the longest
    // case.
    frames(row.openFramesAtCompletion - 1);
    EXPECT_FALSE(bar->isOpen());
    frames(1);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(audio.effectsPlayed(row.pressSound), 1);

    frames(10 * 18);
    EXPECT_TRUE(bar->isOpen());
}

// The cues are the bar's own: the menu button rests until the first pulse, 0.3 s after the
// completion, and pulses on until the cues are stopped.
TEST_P(SettingsBarTest, CompletionPulsesTheMenuButtonFromAThirdOfASecondOnUntilTheCuesStop) {
    enter();
    game::completePhase(*bar, scene->progress);
    // 0.3 s is 18 frames, so 17 still find the button at rest, and two more are past the start of
    // the pulse.
    frames(17);
    EXPECT_EQ(bar->menuButton()->scaleX(), 1.0f);
    frames(2);
    EXPECT_NE(bar->menuButton()->scaleX(), 1.0f);
    frames(10 * 18);
    // Counts running actions, because a single reading of the scale could happen to fall on 1.
    EXPECT_GT(bar->menuButton()->numberOfRunningActions(), 0u);

    bar->stopCues();
    frames(60);  // the last pulse has ended
    EXPECT_EQ(bar->menuButton()->numberOfRunningActions(), 0u);
}

TEST_P(SettingsBarTest, CompletionLeavesAnOpenBarOpen) {
    enter();
    pressSettings();
    frames(60);
    game::completePhase(*bar, scene->progress);
    // Longer than the longest delay of 180 frames, so an automatic press would have folded the bar
    // by now and added a second press sound.
    frames(200);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(audio.effectsPlayed(GetParam().pressSound), 1);
    EXPECT_GT(bar->menuButton()->numberOfRunningActions(), 0u);
}

// A fault the scheduled opening would have: the player opens the bar during the wait and
// the automatic press folds it again.
TEST_P(SettingsBarTest, ABarThePlayerOpensBeforeTheAutomaticOpeningStaysOpen) {
    enter();
    const BarRow& row = GetParam();
    game::completePhase(*bar, scene->progress);
    // The player presses halfway through the wait, after 90 frames or as few as 3; the full wait
    // that follows takes in the moment of the automatic opening.
    frames(row.openFramesAtCompletion / 2);
    pressSettings();
    frames(row.openFramesAtCompletion);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(audio.effectsPlayed(row.pressSound), 1);
    pressSettings();  // the player's presses toggle as ever
    EXPECT_FALSE(bar->isOpen());
}

// A fault a turn by a whole revolution would have: cut short, it leaves the button askew.
TEST_P(SettingsBarTest, TheSettingsButtonEndsUprightAfterEveryMotion) {
    enter();
    pressSettings();
    frames(60);
    // Open is 360 and folded is 0, both upright, so the angle also tells which way the bar last
    // moved.
    EXPECT_EQ(bar->settingsButton()->rotation(), 360.0f);
    pressSettings();
    frames(60);
    EXPECT_EQ(bar->settingsButton()->rotation(), 0.0f);
    pressSettings();
    // Cuts the unfold short, so the turn back starts from an angle in between and must still end
    // at 0.
    frames(20);
    pressSettings();
    frames(60);
    EXPECT_EQ(bar->settingsButton()->rotation(), 0.0f);
}

TEST_P(SettingsBarTest, CompletionRaisesTheCompletedPhasesOnlyFromTheOneBefore) {
    const int n = GetParam().phase;
    struct Case {
        int stored;
        int expected;
        int flushes;
    };
    // For phase 3, a stored 2 becomes 3 with one flush, while 3, 4 and 1 stay as they are with
    // none: no phase is skipped and no progress is lost.
    for (const Case& c : {Case{n - 1, n, 1}, Case{n, n, 0}, Case{n + 1, n + 1, 0}, Case{n - 2, n - 2, 0}}) {
        // For phase 1 the last case would be -1, which is no count of completed phases.
        if (c.stored < 0) continue;
        SCOPED_TRACE(c.stored);
        settings.values[game::keys::Completlevel] = c.stored;
        settings.flushes = 0;
        game::recordCompletedPhase(n);
        EXPECT_EQ(settings.getInt(game::keys::Completlevel), c.expected);
        EXPECT_EQ(settings.flushes, c.flushes);
    }
}

// The row's name ends each test's name. GoogleTest allows only letters, digits and underscores
// there and needs the names to differ.
INSTANTIATE_TEST_SUITE_P(EachPhaseScene, SettingsBarTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
