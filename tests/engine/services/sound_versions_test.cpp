/*
 * Checks which file a sound's name leads to once a version folder is chosen. The fixture writes a
 * small pack to disk and gives the shared director a recording engine and a trace, so calls made
 * through the director's audio() show up as events. Tests either compare those events or ask
 * resolve() directly, with a PackIndex installed or with the disk alone to go by. As the director
 * outlives each test, it is reset after every one.
 */
#include "engine/sound_versions.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/recording_audio.h"
#include "trace_capture.h"

// The director's audio engine plays a sound's version from the chosen folder of the pack when
// the pack holds it, and the file as named otherwise.
namespace {

namespace fs = std::filesystem;
using engine::Director;

// In this pack hello, bye and tune have a version under voices/fr, while click exists only at the
// root.
class SoundVersionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal below clears what an earlier run may have left.
        dir = fs::path(testing::TempDir()) / ("sound-versions-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "voices" / "fr");
        for (const char* file : {"hello.mp3", "bye.mp3", "click.mp3", "tune.mp3", "voices/fr/hello.mp3",
                                 "voices/fr/bye.mp3", "voices/fr/tune.mp3"})
            std::ofstream(dir / file, std::ios::binary) << std::string(100, 'x');
        Director& d = Director::instance();
        engine::Services services;
        services.audio = &audio;
        services.trace = &trace;
        // The trace member's constructor has already set services holding only itself, so these
        // name the trace again beside the audio engine.
        d.setServices(services);
        d.setAssetRoot(dir.string());
    }
    void TearDown() override {
        // Runs while audio and trace, which the services point to, are still alive, as members are
        // destroyed only after TearDown.
        Director::instance().reset();
        fs::remove_all(dir);
    }
    // Each call's trace line.
    std::vector<std::string> traced(const std::vector<std::function<void(engine::AudioEngine&)>>& calls) {
        trace.lines.clear();
        for (const auto& call : calls) call(Director::instance().audio());
        return trace.lines;
    }

    fs::path dir;
    TraceCapture trace;
    // Declared after trace because its initializer uses it.
    engine::RecordingAudio audio{trace};
};

TEST_F(SoundVersionsTest, AVersionInTheFolderPlaysWithTheNameTheGameGave) {
    engine::PackIndex index = engine::PackIndex::scan(dir);
    // Checked before the move below hands the index to the director.
    ASSERT_TRUE(index.check(dir).empty());
    Director::instance().setPackIndex(std::move(index));
    Director::instance().soundVersions().setFolder("voices/fr");
    const auto lines = traced({
        [](engine::AudioEngine& a) { a.playEffect("hello.mp3"); },
        [](engine::AudioEngine& a) { a.preloadEffect("bye.mp3"); },
        [](engine::AudioEngine& a) { a.playEffect("click.mp3", true); },
        [](engine::AudioEngine& a) { a.stopEffect(1); },
        [](engine::AudioEngine& a) { a.playBackgroundMusic("tune.mp3", true); },
    });
    // "played" appears only where a version replaced the named file, so click has none. The stop
    // of id 1 gives the game's name, hello.mp3, not the version's. The music event has no "played"
    // either, although voices/fr/tune.mp3 exists.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         line(R"({"ev":"effect","op":"play","file":"hello.mp3","played":"voices/fr/hello.mp3",)"
                              R"("loop":false,"id":1})"),
                         line(R"({"ev":"effect","op":"preload","file":"bye.mp3","played":"voices/fr/bye.mp3"})"),
                         line(R"({"ev":"effect","op":"play","file":"click.mp3","loop":true,"id":2})"),
                         line(R"({"ev":"effect","op":"stop","file":"hello.mp3","id":1})"),
                         line(R"({"ev":"music","op":"play","file":"tune.mp3","loop":true})"),
                     }));
}

// A version the start-up check found missing, or one it never indexed, falls back to the file
// as named; so does every sound with no folder chosen.
TEST_F(SoundVersionsTest, AVersionThePackLacksFallsBackToTheFileAsNamed) {
    engine::PackIndex index = engine::PackIndex::scan(dir);
    // Removed between scan and check, so the index lists a file that the check then finds gone.
    fs::remove(dir / "voices" / "fr" / "bye.mp3");
    EXPECT_EQ(index.check(dir), std::vector<std::string>{"\"voices/fr/bye.mp3\" is missing"});
    Director::instance().setPackIndex(std::move(index));
    // On disk but not in the index: with an index installed, the index decides, and click.mp3
    // resolves to itself.
    std::ofstream(dir / "voices" / "fr" / "click.mp3", std::ios::binary) << "added after the index was written";
    engine::SoundVersions& versions = Director::instance().soundVersions();
    versions.setFolder("voices/fr");
    EXPECT_EQ(versions.resolve("hello.mp3"), "voices/fr/hello.mp3");
    EXPECT_EQ(versions.resolve("bye.mp3"), "bye.mp3");
    EXPECT_EQ(versions.resolve("click.mp3"), "click.mp3");
    // A folder the pack does not have is no error; names simply come back unchanged.
    versions.setFolder("voices/de");
    EXPECT_EQ(versions.resolve("hello.mp3"), "hello.mp3");
    versions.setFolder({});
    // The id is 1 because resolve() plays nothing, making this the engine's first effect.
    EXPECT_EQ(traced({[](engine::AudioEngine& a) { a.playEffect("hello.mp3"); }}),
              std::vector<std::string>{line(R"({"ev":"effect","op":"play","file":"hello.mp3","loop":false,"id":1})")});
}

// A host without the pack's index (the files as the platform has them) finds versions on disk.
TEST_F(SoundVersionsTest, WithoutAnIndexAVersionIsAFileUnderTheAssetRoot) {
    engine::SoundVersions& versions = Director::instance().soundVersions();
    versions.setFolder("voices/fr");
    // Removed after setFolder, so the answer has to reflect the disk as it is when resolve() is
    // called.
    fs::remove(dir / "voices" / "fr" / "bye.mp3");
    // A directory with the sound's name: existing at that path is not enough to count as a
    // version.
    fs::create_directories(dir / "voices" / "fr" / "click.mp3");
    EXPECT_EQ(versions.resolve("hello.mp3"), "voices/fr/hello.mp3");
    EXPECT_EQ(versions.resolve("bye.mp3"), "bye.mp3");
    EXPECT_EQ(versions.resolve("click.mp3"), "click.mp3");
}

}  // namespace
