#pragma once

#include <algorithm>
#include <string>

#include "game/characters/baby_character.h"
#include "game/phases/care/care.h"
#include "game/shared/game_state.h"
#include "game_fixture.h"

namespace test {

// The new-born care built at frame 0 from the asset pack, with mother 1 and the delivery done.
// Input arrives between frames, as the simulator delivers it.
class CareFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        director().setAssetRoot(MATERNITY_PACK_DIR);
        settings.values["Completlevel"] = 3;
    }
    void build(int mother = 1) {
        game::gameState.lady = mother;
        care = run(game::maternityphase4::create());
        baby = care->baby;
    }

    // The treatments as the play-through gives them.
    static void leftEye() {
        drag({128, 161}, {337, 717});
        tap({342, 824});
    }
    static void rightEye() {
        drag({128, 161}, {457, 717});
        tap({457, 824});
    }
    static void tissueOnNose() {
        touchBegan({268, 146});
        frames(1);
        touchMoved({330, 400});
        frames(1);
        touchMoved({396, 625});
        frames(1);
        touchMoved({397, 626});
    }
    static void creamSpot(int n) {
        static constexpr engine::Vec2 fingers[4] = {{253, 482}, {458, 446}, {272, 342}, {364, 549}};
        static constexpr engine::Vec2 taps[4] = {{329, 503}, {524, 470}, {348, 369}, {420, 566}};
        drag({394, 188}, fingers[n - 1]);
        tap(taps[n - 1]);
    }
    static void thermometerOnHead() { drag({522, 146}, {55, 741}); }
    static void iceBagOnHead() { drag({669, 150}, {401, 717}); }

    int plays(const std::string& file) const { return audio.effectsPlayed(file); }
    float percent() const { return care->progress.percentage(); }

    game::maternityphase4* care = nullptr;
    game::baby_character* baby = nullptr;
};

}  // namespace test
