/*
 * Checks the care as it stands just after build() and during its first seconds: icons, hidden
 * pointers, cries, music and the back key. Sound is read from the fake audio's log of calls and
 * its volume, so the tests count entries instead of listening. Settings that the care reads at its
 * start are changed before build().
 */
#include <algorithm>

#include "care_fixture.h"

namespace test {
namespace {

using game::care::Tool;

TEST_F(CareFixture, EveryIconStartsAvailableAndNoPointerShows) {
    build();
    for (Tool t : game::care::kAllTools) {
        EXPECT_EQ(care->icon(t)->opacity(), 255);
        EXPECT_EQ(care->inUse(t)->scaleX(), 0.0f);
    }
    for (const game::HintHand* hand : {&care->leftEyeHand, &care->rightEyeHand, &care->noseHand, &care->headHand})
        EXPECT_FALSE(hand->sprite()->isVisible());
    for (const engine::Sprite* ring : care->rings) EXPECT_FALSE(ring->isVisible());
    // Beyond the right edge of the 768-wide design, as placed.
    EXPECT_EQ(care->thermometerOnHead->position(), (engine::Vec2{870, 740}));
    EXPECT_FALSE(care->thermometerOnHead->isVisible());
    EXPECT_EQ(care->progress.percentage(), 0.0f);
}

TEST_F(CareFixture, TheBabyCriesEveryFourSecondsAfterTheOpeningPrompt) {
    build();
    // The prompt is due at 0.8 s and the first cry 3.2 s later, at 4.0 s; stopping one frame short
    // of each proves it is not early. Eight more seconds reach 12.0 s, with cries at 4, 8 and 12.
    frames(framesOf(0.8) - 1);
    EXPECT_EQ(plays("Oh the baby has got heart.mp3"), 0);
    frames(1);
    EXPECT_EQ(plays("Oh the baby has got heart.mp3"), 1);
    frames(framesOf(3.2) - 1);
    EXPECT_EQ(plays("BABY CRY NEW.mp3"), 0);
    frames(1);
    EXPECT_EQ(plays("BABY CRY NEW.mp3"), 1);
    seconds(8.0);
    EXPECT_EQ(plays("BABY CRY NEW.mp3"), 3);
    for (const engine::ParticleSystem* tear : baby->tears) EXPECT_TRUE(tear->isVisible());
}

TEST_F(CareFixture, WithTheSoundOffTheMusicStaysSilent) {
    game::gameState.music = 0;
    build();
    seconds(1.0);
    EXPECT_EQ(audio.musicVolume, 0.0f);
    // One start is logged even in silence; with the sound on, the restart makes it two.
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "music MAIN SCREEN.mp3 loop"), 1);
    EXPECT_EQ(care->settings.soundButton()->normalImage()->pictureFile(), "sound-off.png");
}

TEST_F(CareFixture, WithTheSoundOnTheMusicRestartsHalfASecondIn) {
    build();
    seconds(1.0);
    EXPECT_EQ(audio.musicVolume, 0.2f);
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "music MAIN SCREEN.mp3 loop"), 2);
}

TEST_F(CareFixture, TheBackKeyLeadsToThePhaseSelection) {
    build();
    backKey();
    // The scene changes in the frame after the key, so the running scene is read one frame later.
    frames(1);
    const auto& layers = director().runningScene()->children();
    ASSERT_FALSE(layers.empty());
    EXPECT_STREQ(layers.front()->className(), "level_screen");
}

}  // namespace
}  // namespace test
