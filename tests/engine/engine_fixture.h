#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/scene.h"

// Each test starts on a fresh engine running an empty scene; time passes only by frames().
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        engine::Director::instance().runWithScene(std::make_unique<engine::Scene>());
    }
    void TearDown() override { resetEngine(); }

    static engine::Scene& scene() { return *engine::Director::instance().runningScene(); }
    static long long frameCount() { return engine::Director::instance().frameCount(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().frame();
    }

private:
    // reset() releases the scene before its actions, so an action stopped on the way out
    // (an animation putting back its picture) would touch a half-destroyed node: the
    // actions go first.
    static void resetEngine() {
        engine::Director& d = engine::Director::instance();
        d.actionManager().clear();
        d.reset();
    }
};
