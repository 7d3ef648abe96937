/*
 * Measures how fast the game's screens render off screen. A HeadlessGame sets up the shared
 * director, starts the game and steps it by frames and taps to the wanted screen;
 * renderRunningScene then draws that scene repeatedly without advancing it. The game object must
 * stay alive while rendering, because its destructor resets the director.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/file_settings.h"
#include "engine/recording_audio.h"
#include "engine/recording_java_bridge.h"
#include "engine/render/offscreen_surface.h"
#include "engine/scene.h"
#include "engine/trace.h"
#include "game/app/native_entry.h"

namespace {

class NullTrace : public engine::TraceSink {
public:
    void record(std::string_view, nlohmann::ordered_json) override {}
};

// The game running headless, driven to a screen by taps at design points.
class HeadlessGame {
public:
    HeadlessGame() : settings_(std::filesystem::temp_directory_path() / "maternity-bench-settings.json") {
        engine::Director& d = engine::Director::instance();
        d.reset();
        engine::Services s;
        s.audio = &audio_;
        s.settings = &settings_;
        s.java = &java_;
        // Services and asset root are set before nativeInit starts the game.
        d.setServices(s);
        d.setAssetRoot(MATERNITY_PACK_DIR);
        game::nativeInit(768, 1024);
    }
    // The director is reset while the services it was given still exist, as members are destroyed
    // after this body.
    ~HeadlessGame() { engine::Director::instance().reset(); }

    void seconds(double s) {
        for (long i = 0; i < long(s * 60); ++i) engine::Director::instance().frame();
    }
    void tap(float x, float y) {
        engine::Director& d = engine::Director::instance();
        // Taps count y from the top, but the dispatcher gets it from the bottom: 358 becomes 1024
        // - 358 = 666.
        d.touchDispatcher().touchBegan(d.runningScene(), 0, {x, 1024 - y});
        // One frame passes between press and release, so the game runs with the finger down.
        d.frame();
        d.touchDispatcher().touchEnded(d.runningScene(), 0, {x, 1024 - y});
    }

private:
    // Declared first because audio_ and java_ are constructed from it.
    NullTrace trace_;
    engine::RecordingAudio audio_{trace_};
    engine::RecordingJavaBridge java_{trace_};
    engine::FileSettings settings_;
};

void renderRunningScene(benchmark::State& state) {
    engine::render::OffscreenSurface surface(768, 1024);
    const engine::Scene& scene = *engine::Director::instance().runningScene();
    surface.render(scene);  // uploads the pictures
    for (auto _ : state) surface.render(scene);
    // The rate divides iterations by elapsed time, which UseRealTime makes wall-clock time.
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderTitle(benchmark::State& state) {
    HeadlessGame game;
    game.seconds(7);  // the title with its play button arrived
    renderRunningScene(state);
}
BENCHMARK(BM_RenderTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderCheckup(benchmark::State& state) {
    HeadlessGame game;
    game.seconds(7);
    game.tap(493, 358);  // play
    game.seconds(2.5);
    game.tap(221, 697);  // the first mother
    game.seconds(4.6);
    game.tap(221, 697);  // the check-up card
    game.seconds(1);
    renderRunningScene(state);
}
BENCHMARK(BM_RenderCheckup)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
