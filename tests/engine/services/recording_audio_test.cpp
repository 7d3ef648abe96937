/*
 * Drives a RecordingAudio through audio calls and checks it from two sides: the event each call
 * sends to the trace, and the state its accessors report afterwards. The first test runs one
 * script on a single engine, so effect ids and the current music carry over and the steps depend
 * on their order. The second reads the accessors between groups of calls.
 */
#include "engine/recording_audio.h"

#include <functional>

#include <gtest/gtest.h>

#include "trace_capture.h"

namespace {

using engine::RecordingAudio;

// One call and the event it must yield. The expected text goes through line(), so its spacing is
// free but the order of its members counts.
struct Step {
    std::function<void(RecordingAudio&)> call;
    const char* expected;
};

TEST(RecordingAudio, TracesEachCallWithTheFieldsThatApply) {
    // Ids count up from 1 with each playEffect and a preload takes none, so click is 1, beat 2 and
    // voice 3, even after stop_all. Stopping id 2 twice gives the same event, while 0 and 9, which
    // no play returned, give a null file. Music stopped before any play also has a null file.
    const Step script[] = {
        {[](RecordingAudio& a) { a.stopBackgroundMusic(); }, R"({"ev":"music","op":"stop","file":null})"},
        {[](RecordingAudio& a) { a.playBackgroundMusic("title.mp3", true); },
         R"({"ev":"music","op":"play","file":"title.mp3","loop":true})"},
        {[](RecordingAudio& a) { a.setBackgroundMusicVolume(0.3f); }, R"({"ev":"music_volume","value":0.3})"},
        {[](RecordingAudio& a) { a.setBackgroundMusicVolume(0.0f); }, R"({"ev":"music_volume","value":0.0})"},
        {[](RecordingAudio& a) { a.setEffectsVolume(1.0f); }, R"({"ev":"effects_volume","value":1.0})"},
        {[](RecordingAudio& a) { a.setEffectsVolume(0.2f); }, R"({"ev":"effects_volume","value":0.2})"},
        {[](RecordingAudio& a) { a.preloadEffect("click.mp3"); },
         R"({"ev":"effect","op":"preload","file":"click.mp3"})"},
        {[](RecordingAudio& a) { a.playEffect("click.mp3"); },
         R"({"ev":"effect","op":"play","file":"click.mp3","loop":false,"id":1})"},
        {[](RecordingAudio& a) { a.playEffect("beat.mp3", true); },
         R"({"ev":"effect","op":"play","file":"beat.mp3","loop":true,"id":2})"},
        {[](RecordingAudio& a) { a.stopEffect(2); }, R"({"ev":"effect","op":"stop","file":"beat.mp3","id":2})"},
        {[](RecordingAudio& a) { a.stopEffect(2); }, R"({"ev":"effect","op":"stop","file":"beat.mp3","id":2})"},
        {[](RecordingAudio& a) { a.stopEffect(0); }, R"({"ev":"effect","op":"stop","file":null,"id":0})"},
        {[](RecordingAudio& a) { a.stopEffect(9); }, R"({"ev":"effect","op":"stop","file":null,"id":9})"},
        {[](RecordingAudio& a) { a.stopAllEffects(); }, R"({"ev":"effect","op":"stop_all"})"},
        {[](RecordingAudio& a) { a.playEffect("voice.mp3"); },
         R"({"ev":"effect","op":"play","file":"voice.mp3","loop":false,"id":3})"},
        {[](RecordingAudio& a) { a.playBackgroundMusic("ward.mp3", false); },
         R"({"ev":"music","op":"play","file":"ward.mp3","loop":false})"},
        {[](RecordingAudio& a) { a.stopBackgroundMusic(); }, R"({"ev":"music","op":"stop","file":"ward.mp3"})"},
    };
    TraceCapture trace;
    RecordingAudio audio(trace);
    for (const Step& step : script) {
        SCOPED_TRACE(step.expected);
        // Emptied before each step, so the comparison below fails on a second event as well as on
        // none.
        trace.lines.clear();
        step.call(audio);
        EXPECT_EQ(trace.lines, std::vector<std::string>{line(step.expected)});
    }
}

TEST(RecordingAudio, KeepsWhatARealEngineWouldBeDoing) {
    TraceCapture trace;
    RecordingAudio audio(trace);
    EXPECT_EQ(audio.musicFile(), std::nullopt);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);

    audio.playBackgroundMusic("title.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
    audio.setEffectsVolume(0.5f);
    // The ids are kept to tell the plays apart later: click is stopped on its own, beat and voice
    // stay live.
    unsigned click = audio.playEffect("click.mp3");
    unsigned beat = audio.playEffect("beat.mp3", true);
    unsigned voice = audio.playEffect("voice.mp3");
    audio.stopEffect(click);

    EXPECT_EQ(audio.musicFile(), "title.mp3");
    EXPECT_TRUE(audio.musicLooping());
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_EQ(audio.effectsVolume(), 0.5f);
    EXPECT_EQ(audio.liveEffects(), (std::vector<unsigned>{beat, voice}));
    // An assertion that ends the test here, since the next lines dereference the result.
    ASSERT_TRUE(audio.effect(beat));
    EXPECT_EQ(audio.effect(beat)->file, "beat.mp3");
    EXPECT_TRUE(audio.effect(beat)->loop);
    // A stopped effect keeps its record and only loses its live mark; an id not handed out has no
    // record at all.
    EXPECT_FALSE(audio.effect(click)->live);
    EXPECT_FALSE(audio.effect(0));
    EXPECT_FALSE(audio.effect(voice + 1));

    audio.stopBackgroundMusic();
    audio.stopAllEffects();
    EXPECT_FALSE(audio.musicPlaying());
    // Stopping clears the playing state but keeps the name of the last file.
    EXPECT_EQ(audio.musicFile(), "title.mp3");
    EXPECT_TRUE(audio.liveEffects().empty());

    // After a stop of all, a file heard before plays again under a new id, alone live.
    unsigned again = audio.playEffect("beat.mp3");
    unsigned other = audio.playEffect("other.mp3", true);
    // beat already ended with stopAllEffects, so only the stop of again changes what is live.
    audio.stopEffect(beat);
    audio.stopEffect(again);
    EXPECT_EQ(audio.liveEffects(), (std::vector<unsigned>{other}));
    EXPECT_EQ(audio.effect(again)->file, "beat.mp3");
    // The loop flag belongs to the id, not the file: the earlier play of beat.mp3 looped, this one
    // does not.
    EXPECT_FALSE(audio.effect(again)->loop);
    EXPECT_EQ(audio.effect(other)->file, "other.mp3");
    EXPECT_EQ(audio.effect(voice)->file, "voice.mp3");
}

}  // namespace
