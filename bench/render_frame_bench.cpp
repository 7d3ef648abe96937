/*
 * Times drawing one fixed, made-up scene again and again and counts the heap allocations per draw.
 * The textures are generated in memory, so no picture files are read. The scene is built by hand
 * and passed straight to the offscreen surface; the director is only reset before and after, and
 * its frame loop isn't run. One untimed draw comes first, so first-use work stays out of both
 * figures.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/director.h"
#include "engine/render/offscreen_surface.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "figures.h"

namespace {

std::shared_ptr<engine::Texture> picture(const std::string& name, int w, int h, unsigned char shade) {
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = shade, rgba[i + 1] = static_cast<unsigned char>(i / 4 % 256), rgba[i + 2] = 255 - shade;
        // Every seventh pixel, from pixel 0, is fully transparent, so each picture mixes clear and
        // opaque pixels.
        rgba[i + 3] = static_cast<unsigned char>(i / 4 % 7 == 0 ? 0 : 255);
    }
    return std::make_shared<engine::Texture>(name, w, h, std::move(rgba));
}

// A full-screen background and 100 pictures of five kinds, scaled, tinted, some translucent
// and every tenth turned, drawn offscreen at the 768 x 1024 design size.
void renderFrame(benchmark::State& state) {
    engine::Director& d = engine::Director::instance();
    d.reset();
    auto scene = std::make_unique<engine::Scene>();
    auto background = engine::Sprite::create();
    background->setTexture(picture("background", 768, 1024, 40));
    background->setPosition(384, 512);
    scene->addChild(std::move(background));
    std::vector<std::shared_ptr<engine::Texture>> kinds;
    // Widths run from 64 to 192 in steps of 32, and shades from 0 to 200, which fits a byte.
    for (int k = 0; k < 5; ++k) kinds.push_back(picture("kind" + std::to_string(k), 64 + 32 * k, 96, 50 * k));
    for (int i = 0; i < 100; ++i) {
        auto s = engine::Sprite::create();
        s->setTexture(kinds[i % kinds.size()]);
        // A ten by ten grid: picture 99 lands at x = 40 + 9 * 75 = 715, y = 60 + 9 * 95 = 915.
        s->setPosition(float(40 + i % 10 * 75), float(60 + i / 10 * 95));
        if (i % 10 == 0) s->setRotation(float(i * 13 % 360));
        s->setScale(0.8f + float(i % 4) * 0.2f);
        s->setOpacity(i % 3 == 0 ? 160 : 255);
        s->setColor({255, static_cast<unsigned char>(255 - i), 255});
        scene->addChild(std::move(s), i % 5);
    }

    engine::render::OffscreenSurface surface(768, 1024);
    surface.render(*scene);  // uploads the pictures

    const std::size_t before = heapAllocations();
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) surface.render(*scene);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Mean per draw: 30 draws in 0.06 s give 2 ms.
    state.counters["value"] = seconds * 1e3 / double(state.iterations());
    state.counters["allocations"] = double(heapAllocations() - before) / double(state.iterations());
    // The director was never given this scene, so its reset would not free it.
    scene.reset();
    d.reset();
}

const bool registered = [] {
    bench::figure("render 768x1024: 100 pictures, tinted, turned (synthetic)", "ms", bench::Goal::atMost(5),
                  renderFrame)
        ->Iterations(30)
        ->Repetitions(5);
    return true;
}();

}  // namespace
