#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/characters/baby_character.h"
#include "game/shared/game_state.h"
#include "game_fixture.h"

namespace test {

// A baby on a plain layer of a running scene, built at frame 0 from the asset pack.
class BabyFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        director().setAssetRoot(MATERNITY_PACK_DIR);
    }
    void build(int mother, game::BabyScene scene = game::BabyScene::care) {
        game::gameState.lady = mother;
        host = run(std::make_unique<engine::Layer>());
        baby = host->addChild(game::baby_character::create(scene));
        baby->baby_set(*host);
        baby->buildVariant(mother);
    }
    // Lines the game writes to the platform log, from now on.
    void onLog(std::function<void(std::string_view text)> sink) {
        engine::Services services;
        services.audio = &audio;
        services.settings = &settings;
        services.java = &java;
        services.logSink = [sink](engine::LogLevel, std::string_view, std::string_view text) { sink(text); };
        director().setServices(services);
    }
    static engine::Vec2 at(const game::BabyPart& part) { return part.sprite->position(); }

    engine::Layer* host = nullptr;
    game::baby_character* baby = nullptr;
};

}  // namespace test
