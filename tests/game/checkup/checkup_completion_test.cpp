/*
 * Checks what happens when the fifth check-up task fills the bar: the stored level, the full mark,
 * the pulsing menu button and the settings bar that unfolds. Each test puts four finished tasks
 * into the game state, starts the scene so that it counts them, and gives the last treatment with
 * a real drag. Stored levels below and above the new one are tried as well.
 */
#include "checkup_fixture.h"
#include "game/phases/checkup/checkup.h"
#include "game/shared/settings_keys.h"

namespace {

using game::level_1;

class CheckupCompletion : public CheckupFixture {
protected:
    // Four tasks done and ready to be counted, as the zoom views leave them.
    void fourTasksDone() {
        // Call this before the scene starts: four tasks at 20 each are what make the bar read 80
        // after its first frame.
        game::CheckupProgress& p = game::gameState.checkup;
        p.first = p.second = p.third = p.forth = true;
        p.for_l1 = game::ProgressToken::Ready;
        p.for_l2 = game::ProgressToken::ScanReady;
    }
    // Drags the heart monitor onto the chest.
    void useMonitor() {
        // The finger goes up first and then left, because the probe does not follow while the
        // finger is both low and far right. A frame after each step lets the scene act on it
        // before the next.
        down(685, 100);
        frames(1);
        move(685, 350);
        frames(1);
        move(590, 350);
        frames(1);
        up(590, 350);
        frames(1);
    }
};

TEST_F(CheckupCompletion, FullBarUnfoldsTheSettingsBarAfterThreeSecondsAndPulsesTheMenuButton) {
    fourTasksDone();
    auto* scene = start<level_1>(level_1::scene());
    EXPECT_EQ(scene->progress.percentage(), 80);
    useMonitor();
    // All later frame numbers are counted from here, one frame after the release.
    const long fullFrame = director().frameCount();
    EXPECT_EQ(scene->progress.percentage(), 100);
    EXPECT_TRUE(scene->progress.fullMark()->isVisible());
    EXPECT_EQ(director().settings().getInt(game::keys::Completlevel), 1);

    // One 0.9 s pulse starts every 0.3 s.
    engine::Node* menuButton = scene->settings.menuButton();
    // Pulses start at frames 18, 36 and 54 and last 54 frames each, so they overlap. Each check
    // falls 3 frames before or after a start: at 57 three are running, as the first ends at 72.
    const std::pair<long, std::size_t> pulses[] = {{15, 0}, {21, 1}, {39, 2}, {57, 3}};
    for (const auto& [frame, running] : pulses) {
        // Steps to an absolute frame, so the waits here are 15, 6, 18 and 18.
        frames(fullFrame + frame - director().frameCount());
        EXPECT_EQ(menuButton->numberOfRunningActions(), running) << "frame " << frame;
    }
    frames(fullFrame + 179 - director().frameCount());
    EXPECT_FALSE(scene->settings.isOpen());
    frames(1);
    EXPECT_TRUE(scene->settings.isOpen());
}

// A damaged value below 0 counts as no phase done: the check-up still records its completion.
TEST_F(CheckupCompletion, AStoredValueBelowZeroCountsAsNoPhaseDone) {
    director().settings().setInt(game::keys::Completlevel, -1);
    fourTasksDone();
    start<level_1>(level_1::scene());
    useMonitor();
    EXPECT_EQ(director().settings().getInt(game::keys::Completlevel), 1);
}

TEST_F(CheckupCompletion, StoredProgressIsNeverLowered) {
    // Finishing the check-up would store 1, so a level of 2 must survive it.
    director().settings().setInt(game::keys::Completlevel, 2);
    fourTasksDone();
    start<level_1>(level_1::scene());
    useMonitor();
    EXPECT_EQ(director().settings().getInt(game::keys::Completlevel), 2);
}

}  // namespace
