/*
 * Tests the monkey command from two sides. The first test plays seeded runs of the real game
 * through the command line and compares their reports. The others skip the random play: they give
 * MonkeyInvariants bare numbers, or a hand-built scene in the director, and break one rule at a
 * time. The director is a single shared instance, so a scene has to be set up after a reset and
 * the last one cleared at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "command_line.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/progress_timer.h"
#include "engine/recording_settings.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game_entry.h"
#include "monkey/monkey_invariants.h"

namespace {

struct MonkeyRun {
    int status;
    std::string out, err;
};

// The fixed words go in front of the caller's options, so the command name stays first whatever a
// test adds.
MonkeyRun monkey(std::vector<std::string> args) {
    args.insert(args.begin(), {"monkey", "--assets", MATERNITY_PACK_DIR});
    std::ostringstream out, err;
    const int status = host::runCommandLine(args, host::gameEntry(), out, err);
    return {status, out.str(), err.str()};
}

// The same seed plays the same run; a short one over the real game breaks nothing.
TEST(Monkey, ASeedPlaysTheSameCleanRunEveryTime) {
    for (const char* profile : {"mixed", "chaos", "progress"}) {
        SCOPED_TRACE(profile);
        const MonkeyRun a = monkey({"--seed", "3", "--events", "400", "--profile", profile});
        const MonkeyRun b = monkey({"--seed", "3", "--events", "400", "--profile", profile});
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out);
        // Two runs that stopped early in the same way would also be equal, so the report must show
        // that all 400 events were played.
        EXPECT_NE(a.out.find("400 events"), std::string::npos) << a.out;
        EXPECT_NE(a.out.find("scenes visited: HelloWorld"), std::string::npos) << a.out;
    }
    // Guards against a seed that is accepted but ignored, which the equal runs above would not
    // reveal.
    EXPECT_NE(monkey({"--seed", "4", "--events", "400"}).out, monkey({"--seed", "3", "--events", "400"}).out);
}

// Answers the same level for whichever integer key is asked and drops every write, so a stored
// level changes when a test assigns it and at no other time.
class NoSettings final : public engine::SettingsStore {
public:
    bool has(const std::string&) const override { return false; }
    bool getBool(const std::string&) const override { return false; }
    int getInt(const std::string&) const override { return level; }
    float getFloat(const std::string&) const override { return 0; }
    void setBool(const std::string&, bool) override {}
    void setInt(const std::string&, int) override {}
    void setFloat(const std::string&, float) override {}
    void flush() override {}
    int level = 0;
};

class Keyed : public engine::Layer {
public:
    const char* className() const override { return "Keyed"; }
};

// The bar's bounds: the ends are allowed, a step past either is not. (The engine clamps what a
// scene sets, so only the rule itself can show a bar past its ends.)
TEST(Monkey, ProgressInvariantHoldsFromZeroToAHundred) {
    // The values a thousandth past either end show that the rule has no tolerance. NaN needs its
    // own case because it compares false with both bounds, so a rule that looked for "below 0 or
    // above 100" would let it through.
    const struct {
        float percentage;
        bool sensible;
    } cases[] = {{0, true},    {100, true},      {20, true},        {-1, false},
                 {101, false}, {-0.001f, false}, {100.001f, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& c : cases)
        EXPECT_EQ(host::MonkeyInvariants::sensiblePercentage(c.percentage), c.sensible) << c.percentage;
}

// Each invariant, broken on purpose, is caught.
TEST(Monkey, InvariantsCatchWhatTheyGuard) {
    engine::Director& director = engine::Director::instance();
    NoSettings settings;
    // Returns a layer owned by the running scene, so the pointer is good until the next reset.
    auto fresh = [&] {
        director.reset();
        engine::Services services;
        services.settings = &settings;
        director.setServices(services);
        auto scene = std::make_unique<engine::Scene>();
        engine::Layer* layer = scene->addChild(std::make_unique<Keyed>());
        director.runWithScene(std::move(scene));
        director.frame();
        return layer;
    };
    {
        host::MonkeyInvariants invariants;
        fresh();
        settings.level = 2;
        // The first check has nothing to compare with and takes 2 as the level reached; the drop
        // to 1 is then reported.
        EXPECT_FALSE(invariants.check(director, 0));
        settings.level = 1;
        const auto broken = invariants.check(director, 0);
        ASSERT_TRUE(broken);
        EXPECT_NE(broken->find("Completlevel"), std::string::npos) << *broken;
        settings.level = 0;
    }
    {
        host::MonkeyInvariants invariants;
        fresh()->addChild(engine::Sprite::create())->setPosition(std::numeric_limits<float>::quiet_NaN(), 4);
        ASSERT_TRUE(invariants.check(director, 0));
        EXPECT_NE(invariants.check(director, 0)->find("non-finite"), std::string::npos);
    }
    {
        host::MonkeyInvariants invariants;
        engine::Layer* layer = fresh();
        auto bar = engine::ProgressTimer::create(engine::Sprite::create());
        engine::ProgressTimer* raw = layer->addChild(std::move(bar));
        // NaN gets past the engine's clamp, which makes it the way to show a bad bar to the whole
        // check.
        raw->setPercentage(std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(invariants.check(director, 0));
        EXPECT_NE(invariants.check(director, 0)->find("progress"), std::string::npos);
    }
    {
        host::MonkeyInvariants invariants;
        fresh();
        invariants.backKeySent(director.runningScene(), 7, director.frameCount());
        // Stops one frame short of the limit, where silence is still allowed; the single frame
        // after it tips the check over.
        for (int i = 0; i < host::MonkeyInvariants::kBackKeyFrames - 1; ++i) director.frame();
        EXPECT_FALSE(invariants.check(director, 7));
        director.frame();
        const auto broken = invariants.check(director, 7);
        ASSERT_TRUE(broken);
        EXPECT_NE(broken->find("Keyed no longer reacts to the back key"), std::string::npos) << *broken;

        // Anything traced counts as a reaction.
        host::MonkeyInvariants reacting;
        reacting.backKeySent(director.runningScene(), 7, director.frameCount());
        // The count moves from 7 to 8, which settles the key press, so running past the limit
        // afterwards reports nothing.
        EXPECT_FALSE(reacting.check(director, 8));
        for (int i = 0; i < host::MonkeyInvariants::kBackKeyFrames + 1; ++i) director.frame();
        EXPECT_FALSE(reacting.check(director, 8));
    }
    // The director outlives this test but was given a pointer to the local settings, so it is
    // reset while they still exist.
    director.reset();
}

}  // namespace
