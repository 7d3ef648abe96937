#include <algorithm>

#include "checkup_fixture.h"
#include "game/phases/checkup/blood_zoom.h"
#include "game/phases/checkup/checkup.h"

namespace {

using game::level_1;
using game::checkup::ToolId;

class CheckupTools : public CheckupFixture {
protected:
    void SetUp() override {
        CheckupFixture::SetUp();
        scene = start<level_1>(level_1::scene());
    }
    static void expectAt(const engine::Node* node, float x, float y) {
        EXPECT_FLOAT_EQ(node->position().x, x);
        EXPECT_FLOAT_EQ(node->position().y, y);
    }
    level_1* scene = nullptr;
};

struct Placement {
    engine::Vec2 finger;
    engine::Vec2 expected;
};

TEST_F(CheckupTools, StethoscopeKeptBelowTheBellyTopAndPinnedAtTheFarLeft) {
    const Placement cases[] = {
        {{200, 400}, {500, 400}},  // free: finger + (300, 0)
        {{200, 800}, {500, 690}},  // finger high: held at y = 690
        {{50, 800}, {395, 800}},   // far left: pinned at x = 395, following the finger even above 690
        {{50, 400}, {395, 400}},
    };
    down(135, 155);
    frames(1);
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.finger.x << "," << c.finger.y);
        move(c.finger.x, c.finger.y);
        frames(1);
        expectAt(scene->stethoscope.inUse, c.expected.x, c.expected.y);
    }
    EXPECT_FALSE(scene->tool(ToolId::Stethoscope).locked);
}

TEST_F(CheckupTools, MonitorProbeFollowsOnlyAboveTheLineOrLeftOfTheColumn) {
    const Placement cases[] = {
        {{700, 250}, {885, 100}},  // below the line and right of the column: stays where it was picked up
        {{700, 350}, {720, 300}},  // above the line: on the line, 20 right of the finger
        {{650, 200}, {720, 300}},  // stays
        {{500, 150}, {605, 150}},  // left of the column: in the column at the finger's height
    };
    down(685, 100);
    frames(1);
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.finger.x << "," << c.finger.y);
        move(c.finger.x, c.finger.y);
        frames(1);
        expectAt(scene->monitor.inUse, c.expected.x, c.expected.y);
    }
    // Above the line and left of the column the probe covers the chest and snaps to work.
    move(500, 350);
    frames(1);
    expectAt(scene->monitor.inUse, 585, 300);
    EXPECT_TRUE(scene->tool(ToolId::Monitor).locked);
}

struct ShortRelease {
    ToolId tool;
    engine::Vec2 from;
    engine::Vec2 to;
};

TEST_F(CheckupTools, ReleaseShortOfTheTargetSendsTheToolHomeAtOnceWithoutSound) {
    const ShortRelease cases[] = {
        {ToolId::Stethoscope, {135, 155}, {135, 300}},
        {ToolId::Injection, {289, 165}, {289, 300}},
        {ToolId::Tube, {410, 165}, {350, 200}},
        {ToolId::Monitor, {685, 100}, {685, 250}},
    };
    for (const ShortRelease& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << int(c.tool));
        drag(c.from.x, c.from.y, c.to.x, c.to.y, 0.5);
        const game::ToolPair& pair = scene->tool(c.tool).pair;
        EXPECT_TRUE(pair.icon->isVisible());
        EXPECT_FALSE(pair.inUse->isVisible());
        expectAt(pair.icon, c.from.x, c.from.y);
        EXPECT_EQ(pair.icon->opacity(), game::tool_code::checkup::available);
        seconds(1);
    }
    for (const char* treatment : {"ow heart beats.mp3", "aahh its pain full.mp3", "8 cream.mp3", "ribbon tap.mp3"})
        EXPECT_EQ(timesPlayed(treatment), 0) << treatment;
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->progress.percentage(), 0);
}

TEST_F(CheckupTools, InjectionOverItsTargetWithoutArrivalDoesNotStart) {
    down(289, 165);
    frames(1);
    // The picture lies over the target, but no move has tested the arrival.
    scene->injection.inUse->setPosition(338, 405);
    up(338, 405);
    seconds(6);
    EXPECT_EQ(running<level_1>(), scene);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->injection.inUse->isVisible());
    EXPECT_TRUE(scene->injection.icon->isVisible());
}

TEST_F(CheckupTools, ScannerBeforeTheGelShowsTheGelFirstHandWhileHeld) {
    down(525, 100);
    seconds(0.5);
    EXPECT_TRUE(scene->gelFirstHand.sprite()->isVisible());
    EXPECT_FALSE(scene->scanner.inUse->isVisible());
    const engine::Vec2 early = scene->gelFirstHand.sprite()->position();
    seconds(0.25);
    EXPECT_NE(scene->gelFirstHand.sprite()->position(), early);
    up(525, 100);
    frames(1);
    EXPECT_FALSE(scene->gelFirstHand.sprite()->isVisible());
}

TEST_F(CheckupTools, SecondStethoscopeUsePlaysTheHeartbeatButAddsNothing) {
    for (int use = 0; use < 2; ++use) {
        drag(135, 155, 135, 500, 0.5);
        seconds(4.5);
        EXPECT_EQ(scene->progress.percentage(), 20);
    }
    EXPECT_EQ(timesPlayed("ow heart beats.mp3"), 2);
    EXPECT_EQ(game::gameState.checkup.l1_t1, game::ProgressToken::Counted);
}

TEST_F(CheckupTools, GelSpreadBeforeTheBloodZoomIsBackOnTheBellyAtOnce) {
    drag(410, 165, 460, 320, 0.5);
    seconds(1.5);
    tap(373, 410);
    seconds(1);
    drag(289, 165, 260, 461, 0.5);
    seconds(5.5);
    auto* zoom = running<game::zoom_view1>();
    ASSERT_NE(zoom, nullptr);
    for (auto& germ : zoom->germs) germ.killed = true;
    tap(384, 512);
    seconds(1);
    frames(1);

    auto* again = running<level_1>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->progress.percentage(), 40);
    EXPECT_TRUE(again->gelBlob->isVisible());
    EXPECT_EQ(again->gelBlob->pictureFile(), "Tube_Cream_4.png");
    EXPECT_FLOAT_EQ(again->gelBlob->scaleX(), 4);
    expectAt(again->gelBlob, 380, 410);
    EXPECT_EQ(again->scanner.icon->opacity(), game::tool_code::checkup::available);
    EXPECT_EQ(again->tube.icon->opacity(), game::tool_code::checkup::done);
    EXPECT_EQ(again->injection.icon->opacity(), game::tool_code::checkup::done);
}

// At design factors other than 1 every design point scales once: the drags that arrive at the
// design size arrive, the tools snap to their scaled working positions, and let go there they
// start their treatments.
class CheckupToolsAtTwiceTheDesignSize : public CheckupFixture {
protected:
    void SetUp() override {
        CheckupFixture::SetUp();
        director().setDesignResolutionSize({2 * game::kDesignSize.width, 2 * game::kDesignSize.height});
    }
};

struct Arrival {
    ToolId tool;
    bool gelRubbedIn;  // the scanner is unlocked
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Vec2 snapsTo;         // where it works, or where the finger leaves it
    bool releaseTurnsTouchesOff;  // its treatment starts at the release and runs with touches off
};

TEST_F(CheckupToolsAtTwiceTheDesignSize, DragsArriveAsAtTheDesignSize) {
    const Arrival cases[] = {
        {ToolId::Stethoscope, false, {135, 155}, {135, 500}, {710, 515}, true},
        {ToolId::Injection, false, {289, 165}, {260, 461}, {338, 405}, true},
        {ToolId::Tube, false, {410, 165}, {460, 320}, {444, 347}, false},
        {ToolId::Scanner, true, {525, 100}, {370, 450}, {650, 150}, false},
        {ToolId::Monitor, false, {685, 100}, {500, 350}, {585, 300}, true},
    };
    for (const Arrival& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << int(c.tool));
        game::gameState = {};
        if (c.gelRubbedIn) {
            game::gameState.checkup.for_sono = true;
            game::gameState.checkup.pop = game::GelOnBelly::RubbedIn;
        }
        auto* scene = start<level_1>(level_1::scene());
        down(c.from.x, c.from.y);
        frames(1);
        move(c.to.x, c.to.y);
        frames(1);
        EXPECT_TRUE(scene->tool(c.tool).locked);
        const engine::Vec2 at = scene->tool(c.tool).pair.inUse->position();
        EXPECT_FLOAT_EQ(at.x, 2 * c.snapsTo.x);
        EXPECT_FLOAT_EQ(at.y, 2 * c.snapsTo.y);
        up(c.to.x, c.to.y);
        if (!c.releaseTurnsTouchesOff) continue;
        seconds(0.2);
        EXPECT_FALSE(scene->isTouchEnabled());
    }
}

}  // namespace
