#include <algorithm>
#include "care_fixture.h"

namespace test {
namespace {

using game::care::Tool;

TEST_F(CareFixture, TheTissueCleansTheNoseAndCountsAtTheReleaseAfterItsEnding) {
    build();
    tissueOnNose();
    EXPECT_EQ(baby->firstMucus.sprite->opacity(), 150);
    EXPECT_EQ(care->icon(Tool::Tissue)->opacity(), 150);
    seconds(1.3);
    EXPECT_EQ(baby->firstMucus.sprite->scaleX(), 0.0f);
    EXPECT_EQ(care->tissueStepCounter(), 1);
    EXPECT_EQ(percent(), 0.0f);
    touchEnded({397, 626});
    EXPECT_EQ(percent(), 20.0f);
    EXPECT_EQ(baby->firstMucus.sprite->opacity(), 0);
}

// While the tissue is held on the nose after its ending the rubbing sound plays every frame;
// the release stops it, as the used tissue cannot be picked up again to stop it otherwise.
TEST_F(CareFixture, TheRubbingSoundStopsAtTheRelease) {
    build();
    tissueOnNose();
    seconds(1.3);
    const int rubbing = plays("tissue.mp3");
    frames(10);
    EXPECT_EQ(plays("tissue.mp3"), rubbing + 10);
    touchEnded({397, 626});
    frames(60);
    EXPECT_EQ(plays("tissue.mp3"), rubbing + 10);
}

// Lifting before the ending and picking up another tool next would withdraw the pending step
// and leave the phase unfinishable; the step is taken at that next touch end instead, and no
// rubbing sound starts without the tissue in the finger.
TEST_F(CareFixture, ATissueLiftedBeforeItsEndingStillCounts) {
    build();
    tissueOnNose();
    frames(30);
    touchEnded({397, 626});
    seconds(1.0);
    const int afterEnding = plays("tissue.mp3");
    frames(30);
    EXPECT_EQ(plays("tissue.mp3"), afterEnding);
    thermometerOnHead();
    EXPECT_EQ(percent(), 20.0f);
}

TEST_F(CareFixture, TheCreamGoesOnTheSpotsInOrderAndCountsAtTheFourthTap) {
    build();
    for (int n = 1; n <= 4; ++n) {
        creamSpot(n);
        EXPECT_EQ(percent(), n == 4 ? 20.0f : 0.0f) << "spot " << n;
        seconds(2.2);
    }
    EXPECT_FALSE(baby->thirdSkinSpot.sprite->isVisible());
    EXPECT_FALSE(baby->fourthSkinSpot.sprite->isVisible());
    EXPECT_EQ(care->icon(Tool::Tube)->opacity(), 150);
    EXPECT_EQ(plays("aplyn the antiseptic cream .mp3"), 1) << "the prompt only before the first spot";
    EXPECT_EQ(plays("cream.mp3"), 4);
}

// One ring at a time: the ring of a spot creamed while it still showed goes when the next
// spot's ring shows. (A second finger creams the spot the tube already sits on while the
// first holds the tube picked up again; the cream's pause swallows both releases.)
TEST_F(CareFixture, TheNextSpotsRingReplacesThePreviousOne) {
    build();
    drag({394, 188}, {253, 482});  // the tube arrives at spot 1 and is let go there
    touchBegan({394, 188}, 1);     // picked up again: spot 1's ring shows
    frames(1);
    ASSERT_TRUE(care->rings[0]->isVisible());
    touchBegan({329, 503}, 2);  // creamed by another finger
    frames(1);
    touchEnded({329, 503}, 2);
    touchEnded({394, 188}, 1);
    seconds(2.2);
    ASSERT_TRUE(care->rings[0]->isVisible()) << "no touch end was delivered to hide it";

    touchBegan({394, 188}, 3);
    frames(1);
    const auto shown = std::count_if(care->rings.begin(), care->rings.end(), [](auto* r) { return r->isVisible(); });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(care->rings[1]->isVisible());
}

TEST_F(CareFixture, TheTubeDoesNotArriveAtALaterSpotFirst) {
    build();
    drag({394, 188}, {458, 446});  // spot 2
    EXPECT_EQ(care->creamTargets[1]->scaleX(), 0.0f);
    EXPECT_EQ(care->icon(Tool::Tube)->opacity(), 255);
}

TEST_F(CareFixture, DuringACreamTapTheLayerIgnoresTouches) {
    build();
    creamSpot(1);
    seconds(0.5);
    const int selects = plays("2 select.mp3");
    tap({522, 146});
    EXPECT_EQ(plays("2 select.mp3"), selects);
    seconds(1.6);
    tap({522, 146});
    EXPECT_EQ(plays("2 select.mp3"), selects + 1);
}

TEST_F(CareFixture, OnlyTheFirstThermometerAndIceBagEndingsCount) {
    build();
    thermometerOnHead();
    seconds(2.5);
    EXPECT_EQ(percent(), 20.0f);
    EXPECT_EQ(plays("thermometor.mp3"), 5) << "at the arrival and every 0.5 s until the ending";
    thermometerOnHead();
    seconds(2.5);
    EXPECT_EQ(percent(), 20.0f);
    EXPECT_EQ(plays("ribbon tap.mp3"), 2) << "the second ending celebrates all the same";

    iceBagOnHead();
    EXPECT_FALSE(care->icon(Tool::IceBag)->isVisible());
    seconds(2.5);
    EXPECT_EQ(percent(), 40.0f);
    EXPECT_TRUE(care->icon(Tool::IceBag)->isVisible());
    iceBagOnHead();
    seconds(2.5);
    EXPECT_EQ(percent(), 40.0f);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Let go away from its spot, a tool goes back to its start at once and every icon is available
// again; only the tube's in-use sprite stays shown, at scale 0.
TEST_F(CareFixture, AToolLetGoBeforeItsSpotGoesBackToThePanel) {
    struct Case {
        Tool tool;
        engine::Vec2 icon;
        engine::Vec2 start;
        bool hidden;
        bool collapsed;
    };
    const Case cases[] = {
        {Tool::Dropper, {128, 161}, {127, 216}, true, false}, {Tool::Tissue, {268, 146}, {268, 146}, true, true},
        {Tool::Tube, {394, 188}, {394, 188}, false, true},    {Tool::Thermometer, {522, 146}, {522, 146}, true, true},
        {Tool::IceBag, {669, 150}, {669, 150}, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        build();
        drag(c.icon, {700, 600});
        const engine::Sprite* inUse = care->inUse(c.tool);
        EXPECT_EQ(inUse->position(), c.start) << "tool " << int(c.tool);
        EXPECT_EQ(!inUse->isVisible(), c.hidden) << "tool " << int(c.tool);
        EXPECT_EQ(inUse->scaleX() == 0.0f, c.collapsed) << "tool " << int(c.tool);
        EXPECT_TRUE(care->icon(c.tool)->isVisible()) << "tool " << int(c.tool);
        EXPECT_EQ(care->icon(c.tool)->scaleX(), 1.0f) << "tool " << int(c.tool);
        for (Tool t : game::care::kAllTools) EXPECT_EQ(care->icon(t)->opacity(), 255) << "after tool " << int(c.tool);
        TearDown();
    }
}

// Taking a tool dims every other icon: the dropper, the tissue and the tube to 150, the
// thermometer and the ice bag to 250, so that none of them may be taken meanwhile.
TEST_F(CareFixture, TakingAToolDimsEveryOtherIconToItsOwnCode) {
    struct Case {
        Tool taken;
        engine::Vec2 icon;
        std::array<int, 5> opacities;  // dropper, tissue, tube, thermometer, ice bag
    };
    const Case cases[] = {
        {Tool::Dropper, {128, 161}, {255, 150, 150, 250, 250}},
        {Tool::Tissue, {268, 146}, {150, 255, 150, 250, 250}},
        {Tool::Tube, {394, 188}, {150, 150, 255, 250, 250}},
        {Tool::Thermometer, {522, 146}, {150, 150, 150, 255, 250}},
        {Tool::IceBag, {669, 150}, {150, 150, 150, 250, 255}},
    };
    for (const Case& c : cases) {
        SetUp();
        build();
        touchBegan(c.icon);
        std::array<int, 5> seen{};
        for (Tool t : game::care::kAllTools) seen[game::care::indexOf(t)] = care->icon(t)->opacity();
        EXPECT_EQ(seen, c.opacities) << "taking tool " << int(c.taken);
        TearDown();
    }
}

}  // namespace
}  // namespace test
