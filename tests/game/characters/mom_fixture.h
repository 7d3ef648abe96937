#pragma once

#include <memory>

#include "game/characters/mom_character.h"
#include "game/shared/game_state.h"
#include "game_fixture.h"

namespace test {

// A mother on a plain layer of a running scene, built at frame 0.
class MomFixture : public GameFixture {
protected:
    void SetUp() override;
    void build(int mother);

    engine::Layer* host = nullptr;
    game::mom_character* mom = nullptr;
};

// The picture files of each mother, as the table of parts names them.
struct ExpectedMom {
    const char* face;
    const char* body;
    const char* leftEar;
    const char* rightEar;
    const char* leftEyeWhite;
    const char* rightEyeWhite;
    const char* leftEyeball;
    const char* rightEyeball;
    const char* nose;
    const char* lips;
    const char* leftEyebrow;
    const char* rightEyebrow;
    const char* hair;
    engine::Vec2 hairAt;
};
extern const ExpectedMom kExpectedMothers[4];

}  // namespace test
