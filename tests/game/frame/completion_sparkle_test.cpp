/*
 * Plays the completion sparkle twice on one layer and checks that the calls share nothing: two
 * particle systems hang on the layer together, the sound plays twice, and the z order is 5 unless
 * the caller gives another.
 */
#include <memory>

#include "game/phases/frame/completion_sparkle.h"
#include "game_fixture.h"

namespace test {
namespace {

using CompletionSparkleTest = GameFixture;

TEST_F(CompletionSparkleTest, EachSparkleIsANewEffectOverTheMotherWithTheRibbonSound) {
    engine::Layer* layer = run(std::make_unique<engine::Layer>());
    engine::ParticleSystem* first = game::playCompletionSparkle(*layer);
    engine::ParticleSystem* second = game::playCompletionSparkle(*layer, 15);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->parent(), layer);
    EXPECT_EQ(second->parent(), layer);
    EXPECT_EQ(first->position(), (engine::Vec2{384, 602}));
    EXPECT_EQ(first->zOrder(), 5);
    EXPECT_EQ(second->zOrder(), 15);
    EXPECT_EQ(audio.effectsPlayed("ribbon tap.mp3"), 2);
}

}  // namespace
}  // namespace test
