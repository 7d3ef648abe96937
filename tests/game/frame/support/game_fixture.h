#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "fake_services.h"
#include "sim_input.h"
#include "test_pictures.h"

namespace test {

// A fresh engine and game state with recording services and the test pictures; time is
// the frame clock (1/60 s a frame).
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static engine::Director& director() { return engine::Director::instance(); }
    static void frames(long n) {
        for (long i = 0; i < n; ++i) director().frame();
    }
    static long framesOf(double seconds) { return std::lround(seconds * 60); }
    static void seconds(double s) { frames(framesOf(s)); }

    // Runs a new scene holding the layer; returns the layer.
    template <class L>
    L* run(std::unique_ptr<L> layer) {
        auto scene = std::make_unique<engine::Scene>();
        L* raw = scene->addChild(std::move(layer));
        director().runWithScene(std::move(scene));
        return raw;
    }

    // Touches at design-space points (the view is the design size, y down).
    static void touchBegan(engine::Vec2 p, int id = 1);
    static void touchMoved(engine::Vec2 p, int id = 1);
    static void touchEnded(engine::Vec2 p, int id = 1);
    // A tap and a drag as the simulator gives them.
    static void tap(engine::Vec2 p) { sim_input::tap(p); }
    static void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 1.0) { sim_input::drag(from, to, seconds); }
    static void backKey();

    FakeAudio audio;
    FakeSettings settings;
    FakeJava java;
};

}  // namespace test
