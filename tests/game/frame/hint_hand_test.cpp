/*
 * Checks the two kinds of hint hand by stepping frames and comparing the sprite's position. A
 * shuttling hand rests hidden until point() shows it and sends it out and back, while a looping
 * hand moves from its creation on and show() merely makes it visible.
 */
#include <memory>

#include "game/phases/frame/hint_hand.h"
#include "game_fixture.h"

namespace test {
namespace {

using engine::Vec2;

class HintHandTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        layer = run(std::make_unique<engine::Layer>());
    }
    engine::Layer* layer = nullptr;
};

TEST_F(HintHandTest, TheCheckupHandWaitsHiddenAndEachPointGoesToAThenB) {
    game::HintHand hand = game::HintHand::shuttling(*layer, {488, 486}, {478, 486}, {488, 486}, 50);
    const engine::Sprite* s = hand.sprite();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->position(), (Vec2{488, 486}));
    EXPECT_FLOAT_EQ(s->scaleX(), 0.6f);
    EXPECT_EQ(s->zOrder(), 50);

    hand.point();
    EXPECT_TRUE(s->isVisible());
    // Half a second each way: 30 frames to the second point, 30 to the third.
    frames(30);
    EXPECT_EQ(s->position(), (Vec2{478, 486}));
    frames(30);
    EXPECT_EQ(s->position(), (Vec2{488, 486}));
}

TEST_F(HintHandTest, TheExaminationHandShuttlesForEverAndIsOnlyShownOrHidden) {
    game::HintHand hand = game::HintHand::looping(*layer, {305, 389}, {305, 329}, 50);
    const engine::Sprite* s = hand.sprite();
    EXPECT_FALSE(s->isVisible());
    EXPECT_FLOAT_EQ(s->scaleX(), 0.7f);
    // The hand is still hidden here, so its motion can't depend on show(). Each round is 120
    // frames, there and back.
    for (int round = 0; round < 3; ++round) {
        frames(60);
        EXPECT_EQ(s->position(), (Vec2{305, 329}));
        frames(60);
        EXPECT_EQ(s->position(), (Vec2{305, 389}));
    }
    hand.show();
    EXPECT_TRUE(s->isVisible());
}

}  // namespace
}  // namespace test
