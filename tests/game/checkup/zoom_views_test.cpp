/*
 * Plays the check-up's two zoom views, searching the blood and scanning the baby, with simulated
 * touches on a stepped frame clock. What a zoom and the check-up tell each other travels through
 * game::gameState.checkup, so tests set its flags before starting a zoom and read them after
 * leaving it. A zoom is left by its last kill, its own button or the back key, and each way ends
 * in a newly built level_1, whose bar shows what was counted. Layer pointers from before such a
 * change are therefore replaced through running().
 */
#include "checkup_fixture.h"
#include "engine/touch_dispatcher.h"
#include "game/phases/checkup/baby_zoom.h"
#include "game/phases/checkup/blood_zoom.h"
#include "game/phases/checkup/checkup.h"

namespace {

using game::zoom_view1;
using game::zoom_view2;

// Germ 1 lies at (257, 700); the glass sits 13 left of the finger.
constexpr engine::Vec2 kGerm1{257, 700};

class BloodZoom : public CheckupFixture {
protected:
    void SetUp() override {
        CheckupFixture::SetUp();
        zoom = start<zoom_view1>(zoom_view1::scene());
    }
    // Keeps the glass moving over germ 1 for `secs`, then lifts.
    void searchOverGerm1(double secs) { drag(kGerm1.x + 10, kGerm1.y - 5, kGerm1.x + 20, kGerm1.y + 5, secs); }
    zoom_view1* zoom = nullptr;
};

// A germ passes through revealed, found and killed in that order, and a tap kills only a found
// one. The steps take one condition away at a time: too little searching, then time without a
// later move, then a tap that misses.
TEST_F(BloodZoom, GermTappableOnlyAfterHalfASecondOfSearchingAndALaterMove) {
    searchOverGerm1(0.4);
    tap(kGerm1.x, kGerm1.y);
    EXPECT_FALSE(zoom->germs[0].killed) << "searched for too short a time";

    // Revealed by a glass held still over it, but not found without a later move.
    down(kGerm1.x + 10, kGerm1.y);
    frames(1);
    // The glass comes to x = 269 - 13 = 256, one unit from the germ's 257, and the 36 frames that
    // follow bring no further move.
    move(kGerm1.x + 12, kGerm1.y);
    seconds(0.6);
    up(kGerm1.x + 12, kGerm1.y);
    frames(1);
    EXPECT_TRUE(zoom->germs[0].revealed);
    EXPECT_FALSE(zoom->germs[0].found);
    tap(kGerm1.x, kGerm1.y);
    EXPECT_FALSE(zoom->germs[0].killed);

    // At 0.1 s this drag is far too short to reveal a germ by itself, so finding it rests on the
    // earlier reveal, which outlasts the lift.
    searchOverGerm1(0.1);
    EXPECT_TRUE(zoom->germs[0].found);
    tap(kGerm1.x + 40, kGerm1.y);
    EXPECT_FALSE(zoom->germs[0].killed) << "a tap beside the germ";
    tap(kGerm1.x, kGerm1.y);
    EXPECT_TRUE(zoom->germs[0].killed);
    EXPECT_EQ(timesPlayed("7 germs.mp3"), 1);
}

// One play is expected for each drag, so the moves within a drag must not start the sound again.
TEST_F(BloodZoom, SearchingSoundLoopsWhileTheFingerMovesAndStopsWhenItLifts) {
    searchOverGerm1(0.3);
    searchOverGerm1(0.3);
    EXPECT_EQ(timesPlayed("thermometor.mp3"), 2);
}

struct CellCase {
    engine::Vec2 finger;
    int shownCell;  // 0-based, -1 for none
};

// The shown cell is the one with z-order 1, while the others wait at -1. With cells 2 and 7 both
// under the glass, index 6 wins, and cell 2 must stay hidden.
TEST_F(BloodZoom, CellsShowOnlyUnderTheGlassTheHighestNumberedWinning) {
    const CellCase cases[] = {
        {{640, 410}, 6},   // cells 2 and 7 under the glass
        {{200, 150}, 4},   // cell 5 alone
        {{700, 950}, -1},  // none
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.finger.x << "," << c.finger.y);
        down(c.finger.x, c.finger.y);
        frames(1);
        for (int i = 0; i < zoom_view1::kCells; ++i)
            EXPECT_EQ(zoom->cells[i]->zOrder(), i == c.shownCell ? 1 : -1) << "cell " << i + 1;
        up(c.finger.x, c.finger.y);
        frames(1);
    }
}

TEST_F(BloodZoom, FourthKillRecordsTheInjectionAndHandsBackOnceASecondLater) {
    // Marks every germ but the first as killed, so that a single real kill completes the set.
    for (int g = 1; g < zoom_view1::kGerms; ++g) zoom->germs[g].killed = true;
    searchOverGerm1(0.6);
    tap(kGerm1.x, kGerm1.y);
    const double killedAt = director().time();
    // The result is recorded with the kill itself, before the hand-over, and touches go off for
    // the second in between.
    EXPECT_EQ(game::gameState.checkup.for_inj, game::InjectionState::SampleTaken);
    EXPECT_EQ(game::gameState.checkup.for_l1, game::ProgressToken::Ready);
    EXPECT_TRUE(game::gameState.checkup.second);
    EXPECT_FALSE(zoom->isTouchEnabled());
    // 54 frames and then 12 put the hand-over between 0.9 and 1.1 s after the kill.
    seconds(0.9);
    EXPECT_EQ(running<zoom_view1>(), zoom);
    seconds(0.2);
    auto* checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_NEAR(director().time() - killedAt, 1.1, 0.05);
    EXPECT_EQ(checkup->progress.percentage(), 20);
    EXPECT_EQ(checkup->injection.icon->opacity(), game::tool_code::checkup::done);
}

class BabyZoom : public CheckupFixture {};

TEST_F(BabyZoom, GlassSoundOncePerTouch) {
    auto* zoom = start<zoom_view2>(zoom_view2::scene());
    drag(300, 500, 420, 560, 0.5);
    EXPECT_EQ(timesPlayed("thermometor.mp3"), 1);
    drag(420, 560, 300, 500, 0.5);
    EXPECT_EQ(timesPlayed("thermometor.mp3"), 2);
    // The window rests at the x where the last drag ended, with no sideways offset from the
    // finger.
    EXPECT_FLOAT_EQ(zoom->lens.window->position().x, 300);
}

// Counting also uses up the gel: pop returns to None and for_sono is cleared, while the bar gains
// 20.
TEST_F(BabyZoom, BackButtonCountsTheScan) {
    game::gameState.checkup.for_sono = true;
    game::gameState.checkup.pop = game::GelOnBelly::Scanned;
    start<zoom_view2>(zoom_view2::scene());
    tap(106, 918);
    frames(1);
    auto* checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(checkup->progress.percentage(), 20);
    EXPECT_FALSE(game::gameState.checkup.for_sono);
    EXPECT_EQ(game::gameState.checkup.pop, game::GelOnBelly::None);
    EXPECT_EQ(game::gameState.checkup.for_l2, game::ProgressToken::ScanCounted);
}

class ZoomBackKey : public CheckupFixture {
protected:
    // Hands the key to the running scene between frames, then lets two frames pass, after which
    // callers can read the scene that took over.
    void pressBack() {
        frames(1);
        director().touchDispatcher().backKey(director().runningScene());
        director().frame();
        frames(1);
    }
};

// Same starting state as in BackButtonCountsTheScan; only the way out differs, giving 0 instead of
// 20.
TEST_F(ZoomBackKey, FromTheBabyZoomTheScanIsNotCounted) {
    game::gameState.checkup.for_sono = true;
    game::gameState.checkup.pop = game::GelOnBelly::Scanned;
    start<zoom_view2>(zoom_view2::scene());
    pressBack();
    auto* checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_FALSE(game::gameState.checkup.forth);
    EXPECT_EQ(checkup->progress.percentage(), 0);
}

TEST_F(ZoomBackKey, FromTheBloodZoomTheInjectionIsNotCountedAndCanBeGivenAgain) {
    start<zoom_view1>(zoom_view1::scene());
    pressBack();
    auto* checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_FALSE(game::gameState.checkup.second);
    EXPECT_EQ(game::gameState.checkup.for_inj, game::InjectionState::Usable);
    EXPECT_EQ(checkup->progress.percentage(), 0);
    EXPECT_EQ(checkup->injection.icon->opacity(), game::tool_code::checkup::available);
}

// Stethoscope and gel counted (40 %) before the zoom, and the other zoom's task as well.
TEST_F(ZoomBackKey, TheRebuiltBarShowsWhatItShowedBeforeTheZoom) {
    using game::ProgressToken;
    // A reference into the global state, so it stays valid across the scene changes below and
    // shows what the zooms write.
    game::CheckupProgress& p = game::gameState.checkup;
    // Each counted task is worth 20, so these two make 40 and a third makes 60. The flags and
    // their tokens are set together, as a pair for each task.
    p.first = p.third = true;
    p.l1_t1 = p.l1_t3 = ProgressToken::Counted;

    // Into the blood zoom with the scan counted (60 %).
    p.forth = true;
    p.for_l2 = ProgressToken::ScanCounted;
    start<zoom_view1>(zoom_view1::scene());
    pressBack();
    auto* checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(checkup->progress.percentage(), 60);
    EXPECT_EQ(checkup->injection.icon->opacity(), game::tool_code::checkup::available);

    // Into the baby zoom with the injection counted instead (60 %).
    p.forth = false;
    p.for_l2 = ProgressToken::Unset;
    p.second = true;
    // Counted stands for an injection already on the bar, whereas the last kill leaves Ready for
    // the check-up to count.
    p.for_l1 = ProgressToken::Counted;
    p.for_inj = game::InjectionState::SampleTaken;
    p.for_sono = true;
    p.pop = game::GelOnBelly::Scanned;
    start<zoom_view2>(zoom_view2::scene());
    pressBack();
    checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(checkup->progress.percentage(), 60);
    EXPECT_FALSE(p.forth) << "the scan is not counted";

    // A later zoom left through its own button counts its task on top.
    start<zoom_view2>(zoom_view2::scene());
    // The back key left forth false, so the button can still add the scan: 60 + 20 = 80.
    tap(106, 918);
    frames(1);
    checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(checkup->progress.percentage(), 80);
}

// The game-wide handle on the check-up's bar follows the running check-up and never outlives it.
TEST_F(ZoomBackKey, TheGameWideProgressBarGoesWithItsCheckup) {
    auto* checkup = start<game::level_1>(game::level_1::scene());
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(game::gameState.progressTimer, checkup->progress.fill());
    // From the check-up itself the back key leads to a scene that is not a level_1, so no bar is
    // left for the handle to point at.
    pressBack();
    ASSERT_EQ(running<game::level_1>(), nullptr);
    EXPECT_EQ(game::gameState.progressTimer, nullptr);

    // Here the check-up is built by leaving a zoom instead of being started directly, and must set
    // the handle all the same.
    start<zoom_view1>(zoom_view1::scene());
    pressBack();
    checkup = running<game::level_1>();
    ASSERT_NE(checkup, nullptr);
    EXPECT_EQ(game::gameState.progressTimer, checkup->progress.fill());
}

}  // namespace
