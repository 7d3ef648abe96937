#include <cstdint>
#include <memory>
#include <vector>

#include "game/phases/frame/settings_bar.h"
#include "game_fixture.h"

namespace test {
namespace {

class IdleBarTest : public GameFixture {
protected:
    // A new scene carrying a new bar, built with the random source at `seed`.
    game::SettingsBar& enter(std::uint64_t seed) {
        TestPictures::instance().add("setting.png", 60, 60);
        director().random().reseed(seed);
        bar = std::make_unique<game::SettingsBar>(game::PhaseScene::New_Phase2);
        auto layer = std::make_unique<engine::Layer>();
        bar->build(*layer);
        run(std::move(layer));
        return *bar;
    }
    std::unique_ptr<game::SettingsBar> bar;
};

// The settings button wiggles after 2, 3 or 4 s, and then every wiggle + 2, 3 or 4 s + the
// first wait again: both waits are drawn once, when the bar is built.
TEST_F(IdleBarTest, TheSettingsButtonWigglesToARhythmDrawnOnce) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::Random twin(seed);
        const int before = twin.range(2, 4);
        const int after = twin.range(2, 4);
        const engine::MenuItemImage* button = enter(seed).settingsButton();
        const long long built = director().frameCount();

        std::vector<long long> starts;
        bool still = true;
        for (long f = 0; f < 40 * 60; ++f) {
            frames(1);
            const bool nowStill = button->scaleX() == 1.0f && button->scaleY() == 1.0f;
            if (still && !nowStill) starts.push_back(director().frameCount() - built);
            still = nowStill;
        }
        ASSERT_GE(starts.size(), 3u);
        const double period = (before + 0.75 + after) * 60;
        EXPECT_NEAR(double(starts[0]), before * 60.0, 1.0);
        EXPECT_NEAR(double(starts[1] - starts[0]), period, 1.0);
        EXPECT_NEAR(double(starts[2] - starts[1]), period, 1.0);
    }
}

TEST_F(IdleBarTest, APressEndsTheWiggleForGood) {
    game::SettingsBar& b = enter(1);
    b.SettingAction();
    frames(2 * 60);
    b.SettingAction();
    frames(2 * 60);
    for (long f = 0; f < 20 * 60; ++f) {
        frames(1);
        ASSERT_EQ(b.settingsButton()->scaleX(), 1.0f);
        ASSERT_EQ(b.settingsButton()->scaleY(), 1.0f);
    }
}

}  // namespace
}  // namespace test
