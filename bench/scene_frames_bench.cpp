// Every scene at the moment the demo photographs it: its frame update (time, and heap
// allocations with the trace on) and its offscreen render at 768 x 1024; and a screenshot
// written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "demo_moments.h"
#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "engine/scene.h"
#include "figures.h"

namespace {

// A minute of play per repetition: long enough for every cycle of the scene to come round.
constexpr int kUpdateFrames = 3600;
constexpr int kRenders = 30;

struct SceneMoment {
    const char* scene;
    const char* shot;
    // How long the photographed state lasts, where a timed event ends it within the minute.
    int steadyFrames = kUpdateFrames;
};

// The busiest steady moments: characters breathing, blinking and changing expression,
// hints and prompts cycling.
constexpr SceneMoment kMoments[] = {
    {"title", "02-title.png"},
    {"language overlay", "03-language-overlay.png"},
    {"mother selection", "04-mother-selection.png"},
    {"phase selection", "06-phase-selection-locked.png"},
    {"check-up", "07-checkup.png"},
    {"check-up, baby zoom", "10-baby-zoom.png"},
    {"check-up, injection", "11-injection.png"},
    {"check-up, blood zoom", "12-blood-zoom.png"},
    {"examination", "16-examination.png"},
    // The clock's countdown, a tick and a frame a second, runs out 7.5 s after the shot.
    {"delivery, before the birth", "24-delivery.png", 7 * 60},
    {"delivery, after the birth", "25-baby-born.png"},
    {"new-born care", "29-newborn-care.png"},
};

template <class Measure>
void atMoment(benchmark::State& state, const SceneMoment& moment, Measure measure,
              bench::MomentTrace trace = bench::MomentTrace::Detached) {
    bool reached = false;
    bench::atDemoMoment(moment.shot, trace, [&] {
        reached = true;
        measure();
    });
    if (!reached) state.SkipWithError("the demo never reached this moment");
}

void frameUpdate(benchmark::State& state, const SceneMoment& moment) {
    atMoment(state, moment, [&] {
        engine::Director& d = engine::Director::instance();
        const double started = bench::cpuSeconds();
        for (auto _ : state) d.frame();
        const double seconds = bench::cpuSeconds() - started;
        state.counters["value"] = seconds * 1e6 / double(state.iterations());
    });
}

// With the simulator's trace written to a file on disk, as `maternity sim --trace` runs. Over
// the frames of the minute that the photographed scene runs: the frame that builds the
// next scene (the injection opens the blood zoom) and those after it belong to that scene, as
// the frames after a timed event that ends the photographed state (the birth) belong to the
// state it begins.
void allocations(benchmark::State& state, const SceneMoment& moment) {
    atMoment(
        state, moment,
        [&] {
            engine::Director& d = engine::Director::instance();
            const engine::Scene* scene = d.runningScene();
            std::size_t allocated = 0, frames = 0;
            for (auto _ : state) {
                const std::size_t before = heapAllocations();
                d.frame();
                if (scene && d.runningScene() != scene) scene = nullptr;
                if (!scene || frames == std::size_t(moment.steadyFrames)) continue;
                allocated += heapAllocations() - before;
                ++frames;
            }
            state.counters["value"] = frames ? double(allocated) / double(frames) : 0;
        },
        bench::MomentTrace::File);
}

void render(benchmark::State& state, const SceneMoment& moment) {
    atMoment(state, moment, [&] {
        engine::render::OffscreenSurface surface(768, 1024);
        const engine::Scene& scene = *engine::Director::instance().runningScene();
        surface.render(scene);  // uploads the pictures
        const double started = bench::cpuSeconds();
        for (auto _ : state) surface.render(scene);
        const double seconds = bench::cpuSeconds() - started;
        state.counters["value"] = seconds * 1e3 / double(state.iterations());
    });
}

void screenshot(benchmark::State& state) {
    const std::string file = (std::filesystem::temp_directory_path() / "maternity-bench-shot.png").string();
    atMoment(state, kMoments[4], [&] {
        const engine::Scene* scene = engine::Director::instance().runningScene();
        // As the hosts take them: the run's writer has drawn the scene before.
        engine::render::ScreenshotWriter screenshots;
        screenshots.write(scene, 768, 1024, file);
        const double started = bench::cpuSeconds();
        for (auto _ : state) screenshots.write(scene, 768, 1024, file);
        const double seconds = bench::cpuSeconds() - started;
        state.counters["value"] = seconds * 1e3 / double(state.iterations());
    });
    std::filesystem::remove(file);
}

const bool registered = [] {
    using bench::Goal;
    for (const SceneMoment& m : kMoments)
        bench::figure(std::string("frame update: ") + m.scene, "us", Goal::atMost(10),
                      [m](benchmark::State& s) { frameUpdate(s, m); })
            ->Iterations(kUpdateFrames)
            ->Repetitions(5);
    for (const SceneMoment& m : kMoments)
        bench::figure(std::string("allocations per frame: ") + m.scene, "", Goal::atMost(0),
                      [m](benchmark::State& s) { allocations(s, m); })
            ->Iterations(kUpdateFrames)
            ->Repetitions(1);
    for (const SceneMoment& m : kMoments)
        bench::figure(std::string("render 768x1024: ") + m.scene, "ms", Goal::atMost(5),
                      [m](benchmark::State& s) { render(s, m); })
            ->Iterations(kRenders)
            ->Repetitions(5);
    bench::figure("screenshot written (check-up)", "ms", Goal::atMost(30), screenshot)->Iterations(10)->Repetitions(5);
    return true;
}();

}  // namespace
