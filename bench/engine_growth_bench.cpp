// Engine costs against the number of nodes, actions and timers: the cost of one item at
// 10,000 items over its cost at 1,000 (1 is linear).
#include <algorithm>
#include <memory>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "figures.h"

namespace {

enum class Items { Nodes, Actions, Timers };

class Ticking : public engine::Node {
public:
    void tick() { ++ticks; }
    long ticks = 0;
};

// Builds a running scene of n items, plays a few frames, reorders some children and tears
// it all down; seconds taken.
double buildAndTearDown(Items items, int n) {
    engine::Director& d = engine::Director::instance();
    d.reset();
    const double started = bench::cpuSeconds();
    auto scene = std::make_unique<engine::Scene>();
    auto* layer = scene->addChild(std::make_unique<engine::Layer>());
    d.runWithScene(std::move(scene));
    for (int i = 0; i < n; ++i) {
        auto* node = layer->addChild(std::make_unique<Ticking>(), i % 7);
        if (items == Items::Actions) node->runAction(engine::repeatForever(engine::rotateBy(1, 90)));
        if (items == Items::Timers) {
            node->schedule<&Ticking::tick>(0.1);
            node->scheduleOnce(
                "once", [] {}, 0.5);
        }
    }
    for (int f = 0; f < 10; ++f) {
        d.frame();
        if (items == Items::Nodes) layer->reorderChild(layer->children()[std::size_t(f) * 37 % n].get(), f % 5);
    }
    layer->removeAllChildren();
    d.frame();
    d.reset();
    return bench::cpuSeconds() - started;
}

double bestOf3(Items items, int n) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) best = std::min(best, buildAndTearDown(items, n));
    return best;
}

void growth(benchmark::State& state, Items items) {
    for (auto _ : state) {
        const double small = bestOf3(items, 1000) / 1000;
        const double large = bestOf3(items, 10000) / 10000;
        state.counters["value"] = large / small;
    }
}

const bool registered = [] {
    using bench::Goal;
    const std::pair<const char*, Items> kinds[] = {
        {"nodes", Items::Nodes}, {"actions", Items::Actions}, {"timers", Items::Timers}};
    for (const auto& [name, items] : kinds)
        bench::figure(std::string("growth, cost per item at 10,000 / at 1,000: ") + name, "", Goal::atMost(1.5),
                      [items = items](benchmark::State& s) { growth(s, items); })
            ->Iterations(1)
            ->Repetitions(5);
    return true;
}();

}  // namespace
