/*
 * Replays the demo's scripts headless so that a benchmark can measure the game in the state it has
 * at one named shot. The segments' scripts are parsed into one command list and run by the
 * simulator, whose shot callback compares file names, calls the measurement inside the live run
 * and then ends it. The scripts can also be had as plain text without their shots.
 */
#include "demo_moments.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "demo/demo_segments.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "game_entry.h"
#include "sim/simulator.h"

#ifndef MATERNITY_PACK_DIR
#define MATERNITY_PACK_DIR "pack"
#endif

namespace bench {

namespace {

class NullBuffer : public std::streambuf {
protected:
    // Returning the character instead of EOF counts as success, so the stream stays good.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A device's audio plays its sounds and records nothing; the simulator's keeps a trace
// record of every call, which is no cost of the game's frames.
class SilentAudio final : public engine::AudioEngine {
public:
    void playBackgroundMusic(std::string_view, bool) override {}
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float) override {}
    // Ids stay distinct though nothing sounds: the first is 1048577, one above the start value.
    unsigned playEffect(std::string_view, bool) override { return ++lastId_; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void preloadEffect(std::string_view) override {}
    void setEffectsVolume(float) override {}

private:
    unsigned lastId_ = 1u << 20;  // clear of the ids the run has given out
};

std::vector<host::Command> demoCommands() {
    std::vector<host::Command> commands;
    for (const host::DemoSegment& segment : host::demoSegments()) {
        std::istringstream text{std::string(segment.script)};
        // The parse result lives until the loop ends, so its commands can be moved out.
        for (host::Command& c : host::parseScript(text).commands) commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace

void atDemoMoment(std::string_view shot, MomentTrace traced, const std::function<void()>& measure) {
    host::GameEntry entry = host::gameEntry();
    // The moment's shot measures and then stops the run (a failed shot ends it).
    SilentAudio audio;
    entry.shot = [shot, traced, &measure, &audio](const std::string& file, int, int,
                                                  const engine::render::RowObserver&) {
        // True lets the run go on; if no shot has this name, measure is never called.
        if (file != shot) return true;
        if (traced == MomentTrace::Detached) {
            engine::Director& d = engine::Director::instance();
            // Changes a copy, so the other services stay as the simulator set them.
            engine::Services services = d.services();
            services.trace = nullptr;
            services.audio = &audio;
            d.setServices(services);
        }
        measure();
        return false;
    };
    host::SimOptions options;
    options.assets = MATERNITY_PACK_DIR;
    NullBuffer nothing;
    std::ostream err(&nothing);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "maternity-bench-trace.jsonl";
    {
        // The inner scope closes the trace before the file is removed, which Windows requires.
        std::ofstream trace(file, std::ios::binary | std::ios::trunc);
        host::runSimulation(options, demoCommands(), entry, trace, err);
    }
    std::filesystem::remove(file);
}

std::string playThroughScript() {
    std::string script;
    for (const host::DemoSegment& segment : host::demoSegments()) {
        std::istringstream text{std::string(segment.script)};
        // Only lines starting with "shot " are dropped; the added newline keeps one segment's last
        // line apart from the next segment's first.
        for (std::string line; std::getline(text, line);)
            if (line.rfind("shot ", 0) != 0) script += line + "\n";
    }
    return script;
}

}  // namespace bench
