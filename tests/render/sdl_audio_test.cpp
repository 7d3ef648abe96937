/*
 * Plays a generated tone through the SDL mixer on the dummy audio device and checks which effects
 * and music are sounding. The fixture writes the tone into a temporary asset directory, points the
 * director there and then creates the player. The tests follow effects by the ids that playEffect
 * returns, and ask the mixer itself about music.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/director.h"
#include "engine/sdl/sdl_audio.h"
#include "picture_files.h"

namespace render_test {
namespace {

using engine::sdl::SdlAudio;

// Half a second of a 440 Hz tone, 16-bit mono PCM.
void writeTone(const std::string& path) {
    const std::uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // A canonical 44-byte WAV header: the RIFF size is the 36 bytes after that field plus the
    // samples, here 36 + 22050 = 22086. Numbers are written in the machine's byte order, which
    // must be little-endian for the file to be valid.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2),
        u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.125))));
}

class SdlAudioEffects : public testing::Test {
protected:
    void SetUp() override {
        // The dummy device mixes like a real one and needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The asset root is set after the reset and before a sound is asked for by its bare name.
        engine::Director::instance().reset();
        engine::Director::instance().setAssetRoot(files.dir());
        writeTone(files.dir() + "/tone.wav");
        audio = std::make_unique<SdlAudio>();
        ASSERT_TRUE(audio->hasDevice());
    }
    void TearDown() override {
        // Also runs when SetUp's assertion fails. The player goes before the director is reset,
        // and the directory is removed last, with the fixture.
        audio.reset();
        engine::Director::instance().reset();
    }

    PictureFiles files;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioEffects, OldestEffectGivesWayWhenThePoolIsFull) {
    std::vector<unsigned> ids;
    // The effects loop, so a half-second tone cannot end by itself and pass for one that was
    // pushed out.
    for (int i = 0; i < 3 * SdlAudio::kChannels; ++i) ids.push_back(audio->playEffect("tone.wav", true));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
        // Three times as many effects as channels are started, so only the last kChannels ids may
        // still play.
        EXPECT_EQ(audio->isEffectPlaying(ids[i]), i >= ids.size() - SdlAudio::kChannels) << "effect " << i;
    }
    EXPECT_EQ(audio->decodedEffects(), 1u);
}

TEST_F(SdlAudioEffects, StoppingFreesAChannelForTheNextEffect) {
    std::vector<unsigned> ids;
    for (int i = 0; i < SdlAudio::kChannels; ++i) ids.push_back(audio->playEffect("tone.wav", true));
    audio->stopEffect(ids[5]);
    audio->stopEffect(12345);  // not an effect's id: ignored
    EXPECT_FALSE(audio->isEffectPlaying(ids[5]));

    const unsigned next = audio->playEffect("tone.wav", true);
    EXPECT_TRUE(audio->isEffectPlaying(next));
    // The new effect must have taken the freed channel: had it pushed out the oldest instead,
    // ids[0] would be silent.
    for (int i = 0; i < SdlAudio::kChannels; ++i) {
        if (i != 5) {
            EXPECT_TRUE(audio->isEffectPlaying(ids[i])) << "effect " << i;
        }
    }

    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(next));
    EXPECT_FALSE(audio->isEffectPlaying(ids[0]));
}

TEST_F(SdlAudioEffects, MissingSoundsPlayNothingAndAreTriedOnce) {
    const unsigned a = audio->playEffect("missing.mp3");
    const unsigned b = audio->playEffect("missing.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    audio->playBackgroundMusic("missing.mp3", true);
    // The failed load is remembered under its name and counts as one entry; the second try and the
    // music add none.
    EXPECT_EQ(audio->decodedEffects(), 1u);
}

// The mixer decodes music as it plays, from the bytes read once through the pack's seam; a
// pipe in the pack's place is refused, never waited on.
TEST_F(SdlAudioEffects, MusicPlaysFromItsBytesInMemoryAndAPipeIsRefused) {
    audio->playBackgroundMusic("tone.wav", true);
    // With the file gone, music that reopened it by name would fail.
    std::remove((files.dir() + "/tone.wav").c_str());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    ASSERT_EQ(mkfifo((files.dir() + "/pipe.wav").c_str(), 0600), 0);
    // Opening a pipe that has no writer blocks, so SIGALRM ends the process after a minute instead
    // of letting the test hang.
    alarm(60);
    audio->playBackgroundMusic("pipe.wav", true);
    EXPECT_FALSE(audio->isEffectPlaying(audio->playEffect("pipe.wav")));
    alarm(0);
    // The looping tone was still on, so the refused request must have stopped it rather than left
    // the old music playing.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    std::remove((files.dir() + "/pipe.wav").c_str());
}

TEST_F(SdlAudioEffects, MixerDecodesMp3) { EXPECT_TRUE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) << Mix_GetError(); }

}  // namespace
}  // namespace render_test
