/*
 * Times the director's frame on a scene full of running actions and timers, and counts heap
 * allocations per frame alongside. The scene is built and warmed up outside the timed loop, so
 * that setup cost stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "figures.h"

namespace {

class Busy : public engine::Layer {
public:
    void tick() { ++ticks; }
    long ticks = 0;
};

// One frame's update of a busy scene: 200 sprites each running a repeating three-step
// sequence, and 50 repeating schedules.
void frameUpdate(benchmark::State& state) {
    engine::Director& d = engine::Director::instance();
    d.reset();
    auto scene = std::make_unique<engine::Scene>();
    auto* layer = scene->addChild(std::make_unique<engine::Layer>());
    for (int i = 0; i < 200; ++i) {
        auto* s = layer->addChild(engine::Sprite::create());
        s->setPosition(float(i), float(i));
        s->runAction(engine::repeatForever(
            engine::sequence(engine::moveBy(0.5, {10, 0}), engine::scaleTo(0.3, 1.2f), engine::rotateBy(0.7, 90))));
    }
    for (int i = 0; i < 50; ++i) {
        auto* b = layer->addChild(std::make_unique<Busy>());
        // Intervals run from 0.05 to 0.54 s, so the timers do not all fire together.
        b->schedule<&Busy::tick>(0.05 + 0.01 * i);
    }
    d.runWithScene(std::move(scene));
    // One sequence takes 0.5 + 0.3 + 0.7 = 1.5 s, which 120 frames at 60 a second outlast.
    for (int i = 0; i < 120; ++i) d.frame();  // settle: every sequence has cycled

    const std::size_t before = heapAllocations();
    const double started = bench::cpuSeconds();
    for (auto _ : state) d.frame();
    const double seconds = bench::cpuSeconds() - started;
    // Seconds become microseconds per frame: 0.018 s over 3600 frames gives 5.
    state.counters["value"] = seconds * 1e6 / double(state.iterations());
    state.counters["allocations"] = double(heapAllocations() - before) / double(state.iterations());
    // Clears the shared director, since other benchmarks use the same instance.
    d.reset();
}

const bool registered = [] {
    bench::figure("frame update: 200 sprites in sequences, 50 timers", "us", bench::Goal::atMost(10), frameUpdate)
        ->Iterations(3600)
        ->Repetitions(5);
    return true;
}();

}  // namespace
