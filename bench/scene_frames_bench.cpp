// Every scene at the moment the demo photographs it: its frame update (time and heap
// allocations) and its offscreen render at 768 x 1024; and a screenshot written.
#include <chrono>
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

struct SceneMoment {
    const char* scene;
    const char* shot;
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
    {"delivery, before the birth", "24-delivery.png"},
    {"delivery, after the birth", "25-baby-born.png"},
    {"new-born care", "29-newborn-care.png"},
};

// A minute of play per repetition: long enough for every cycle of the scene to come round.
constexpr int kUpdateFrames = 3600;
constexpr int kRenders = 30;

template <class Measure>
void atMoment(benchmark::State& state, const SceneMoment& moment, Measure measure) {
    bool reached = false;
    bench::atDemoMoment(moment.shot, [&] {
        reached = true;
        measure();
    });
    if (!reached) state.SkipWithError("the demo never reached this moment");
}

void frameUpdate(benchmark::State& state, const SceneMoment& moment) {
    atMoment(state, moment, [&] {
        engine::Director& d = engine::Director::instance();
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) d.frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["value"] = seconds * 1e6 / double(state.iterations());
    });
}

void allocations(benchmark::State& state, const SceneMoment& moment) {
    atMoment(state, moment, [&] {
        engine::Director& d = engine::Director::instance();
        const std::size_t before = heapAllocations();
        for (auto _ : state) d.frame();
        state.counters["value"] = double(heapAllocations() - before) / double(state.iterations());
    });
}

void render(benchmark::State& state, const SceneMoment& moment) {
    atMoment(state, moment, [&] {
        engine::render::OffscreenSurface surface(768, 1024);
        const engine::Scene& scene = *engine::Director::instance().runningScene();
        surface.render(scene);  // uploads the pictures
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) surface.render(scene);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["value"] = seconds * 1e3 / double(state.iterations());
    });
}

void screenshot(benchmark::State& state) {
    const std::string file = (std::filesystem::temp_directory_path() / "maternity-bench-shot.png").string();
    atMoment(state, kMoments[4], [&] {
        const engine::Scene* scene = engine::Director::instance().runningScene();
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) engine::render::writeScreenshot(scene, 768, 1024, file);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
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
