/*
 * Plays a parsed script against the engine, frame by frame. simMain reads and parses the script
 * and opens the trace; runSimulation then resets the shared Director, gives it services that
 * record into the trace and starts the game through nativeInit. After that the commands run in
 * order, and game time passes only where a command asks for frames. Status 0 means the script
 * reached its end, 1 that the script, the pack or the trace file was unusable, 2 that a line was
 * malformed or a command failed.
 */
#include "simulator.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "asset_pack.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/dump.h"
#include "engine/file_settings.h"
#include "engine/log.h"
#include "engine/recording_audio.h"
#include "engine/recording_java_bridge.h"
#include "engine/recording_settings.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "json_lines_trace.h"

namespace host {

namespace {

// Carries out the commands of one run. It holds references only, so the options, the entry and the
// error stream must outlive it; the game's own state sits in the Director singleton.
class Run {
public:
    Run(const SimOptions& options, const GameEntry& entry, std::ostream& err)
        : options_(options), entry_(entry), err_(err) {}

    // Stops at the first command that fails, after step has written the reason. What the earlier
    // commands did, and traced, stands.
    int execute(const std::vector<Command>& commands) {
        for (const Command& c : commands) {
            if (!step(c)) return 2;
        }
        return 0;
    }

private:
    engine::Director& director() { return engine::Director::instance(); }

    // Input arrives between frames: it carries the time of the last frame and is seen by
    // the next frame's update, so a delay it starts ends exactly that long after it.
    void runFrames(long n) {
        for (long i = 0; i < n; ++i) director().frame();
    }

    // Design-space point to view pixels of the surface (origin top left, y down). In double,
    // so that no point of a script overflows on the way; the dispatcher bounds the result.
    engine::Vec2 toView(float x, float y) const {
        // The design space is 768 by 1024 with y up, hence the flip: on a 1536 by 2048 surface the
        // point (384, 256) becomes (768, 1536).
        return {float(double(x) * options_.surfaceWidth / 768.0),
                float((1024.0 - double(y)) * options_.surfaceHeight / 1024.0)};
    }

    // Looked up again for each event, since the frames run in between may have changed the scene;
    // it can be null.
    engine::Node* scene() { return director().runningScene(); }

    // A script has a single finger, so down, move and up share the id 0 and belong to one touch.
    void down(float x, float y) { director().touchDispatcher().touchBegan(scene(), 0, toView(x, y)); }
    void move(float x, float y) { director().touchDispatcher().touchMoved(scene(), 0, toView(x, y)); }
    void up(float x, float y) { director().touchDispatcher().touchEnded(scene(), 0, toView(x, y)); }

    // Only java and shot can return false, each after naming the script line; the other commands
    // always count as done.
    bool step(const Command& c) {
        using Kind = Command::Kind;
        switch (c.kind) {
        case Kind::Wait:
            // Rounds to the nearest whole frame: 0.5 s is 30 frames, while 0.008 s is 0.48 of a
            // frame and runs none.
            runFrames(std::lround(c.seconds * 60.0));
            break;
        case Kind::Frames:
            runFrames(c.frames);
            break;
        case Kind::Down:
            down(c.x1, c.y1);
            break;
        case Kind::Move:
            move(c.x1, c.y1);
            break;
        case Kind::Up:
            up(c.x1, c.y1);
            break;
        case Kind::Tap:
            down(c.x1, c.y1);
            // One frame passes with the finger down, so the game updates once between press and
            // release; the release itself waits for the next command that runs frames.
            runFrames(1);
            up(c.x1, c.y1);
            break;
        case Kind::Drag: {
            down(c.x1, c.y1);
            runFrames(1);
            // A drag takes n + 1 frames, counting the one after the press. With n = 0 the loop is
            // skipped, so nothing divides by zero and the finger lifts straight at the end point.
            const long n = std::lround(c.seconds * 60.0);
            for (long k = 1; k <= n; ++k) {
                // Runs from 1/n to exactly 1, so the last move lands on the end point: 0.05 s
                // gives n = 3, and x from 100 to 400 moves to 200, 300, 400.
                const float f = float(k) / float(n);
                move(c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
                runFrames(1);
            }
            up(c.x2, c.y2);
            break;
        }
        case Kind::Back:
            director().touchDispatcher().backKey(scene());
            break;
        case Kind::Background:
            // Before the game has created its application there is nothing to tell, and the
            // command passes silently.
            if (auto* app = engine::Application::instance()) app->applicationDidEnterBackground();
            break;
        case Kind::Foreground:
            if (auto* app = engine::Application::instance()) app->applicationWillEnterForeground();
            break;
        case Kind::GlReset:
            // The same call that starts the run, made again in the middle of it with an unchanged
            // surface size.
            entry_.nativeInit(options_.surfaceWidth, options_.surfaceHeight);
            break;
        case Kind::Java:
            if (!director().java().callNative(c.name, c.arg)) {
                err_ << "line " << c.line << ": no native method " << engine::quotedShort(c.name) << "\n";
                return false;
            }
            break;
        case Kind::Dump: {
            engine::Scene* s = director().runningScene();
            // With no running scene the dump is still traced, with a JSON null as its root.
            const std::string root = s ? engine::dumpNode(*s) : "null";
            // The name traced is the class of the scene's first child, not of the scene itself; a
            // scene without children gives null.
            engine::trace("dump",
                          {{"scene", s && !s->children().empty() ? s->children().front()->className() : nullptr},
                           {"root", engine::TraceValue::json(root)}});
            break;
        }
        case Kind::Shot:
            // Calling an empty std::function would throw, so a missing renderer is reported as a
            // failed command instead.
            if (!entry_.shot) {
                err_ << "line " << c.line << ": shot needs the renderer, which this build lacks\n";
                return false;
            }
            if (!entry_.shot(c.name, options_.surfaceWidth, options_.surfaceHeight)) {
                err_ << "line " << c.line << ": cannot write " << c.name << "\n";
                return false;
            }
            break;
        }
        return true;
    }

    const SimOptions& options_;
    const GameEntry& entry_;
    std::ostream& err_;
};

// Writes the settings given on the command line into the store, flushing once at the end and not
// at all when there are none.
void applyOverrides(engine::SettingsStore& store, const std::vector<SettingOverride>& overrides) {
    for (const SettingOverride& o : overrides) {
        switch (o.type) {
        case SettingOverride::Type::Bool:
            store.setBool(o.key, o.boolValue);
            break;
        case SettingOverride::Type::Int:
            store.setInt(o.key, o.intValue);
            break;
        case SettingOverride::Type::Float:
            store.setFloat(o.key, o.floatValue);
            break;
        }
    }
    if (!overrides.empty()) store.flush();
}

}  // namespace

int runSimulation(const SimOptions& options, const std::vector<Command>& commands, const GameEntry& entry,
                  std::ostream& trace, std::ostream& err, long long* framesRun) {
    std::string packError;
    // Read before the engine is touched: on failure the Director keeps its state and framesRun is
    // not written.
    std::optional<engine::PackIndex> pack = readAssetPack(options.assets, packError);
    if (!pack) {
        err << packError << "\n";
        return 1;
    }

    engine::Director& director = engine::Director::instance();
    director.reset();
    JsonLinesTrace sink(trace);
    engine::RecordingAudio audio(sink);
    engine::RecordingJavaBridge java(sink);
    java.setMissing({options.missingJava.begin(), options.missingJava.end()});

    engine::Services services;
    services.audio = &audio;
    services.java = &java;
    services.trace = &sink;
    services.languageCode = options.lang;
    // The trace first: opening the store logs a corrupt file it moves aside.
    director.setServices(services);
    // Without a file named, the settings go with the run: they are kept in memory only.
    engine::FileSettings file =
        options.settingsFile ? engine::FileSettings(*options.settingsFile) : engine::FileSettings();
    // Applied to the store beneath the recorder, so the overrides do not show up in the trace as
    // the game's own writes.
    applyOverrides(file, options.overrides);
    engine::RecordingSettings settings(file, sink);
    services.settings = &settings;
    // Handed over a second time because the first set had no settings yet; the game has not
    // started, so it never runs without them.
    director.setServices(services);
    useAssetPack(options.assets, std::move(*pack));
    // Seeded before nativeInit, so that whatever the game draws while starting already follows the
    // seed.
    director.random().reseed(options.seed);

    entry.nativeInit(options.surfaceWidth, options.surfaceHeight);
    const int status = Run(options, entry, err).execute(commands);
    trace.flush();
    // The count has to be taken before the reset below.
    if (framesRun) *framesRun = director.frameCount();
    // The services are locals of this function, so the Director is reset while they still exist.
    director.reset();
    return status;
}

int simMain(const SimOptions& options, const GameEntry& entry, std::ostream& out, std::ostream& err) {
    std::string problem;
    const std::optional<std::string> text = readScript(options.script, problem);
    if (!text) {
        err << "maternity sim: " << problem << "\n";
        return 1;
    }
    std::istringstream lines(*text);
    ParsedScript script = parseScript(lines);
    if (script.error) {
        err << "maternity sim: line " << script.error->line << ": " << script.error->message << "\n";
        return 2;
    }

    std::ofstream traceFile;
    if (options.traceFile) {
        // Opening empties an existing trace, which is why the script is parsed first: a malformed
        // one leaves the old file alone.
        traceFile.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << "maternity sim: cannot write " << *options.traceFile << "\n";
            return 1;
        }
    }
    std::ostream& trace = options.traceFile ? static_cast<std::ostream&>(traceFile) : out;
    const int status = runSimulation(options, script.commands, entry, trace, err);
    // The failing command has already named its line; this only closes the report.
    if (status == 2) err << "maternity sim: stopped\n";
    return status;
}

}  // namespace host
