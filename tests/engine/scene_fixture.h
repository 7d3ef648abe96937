/*
 * Gives tests a director that is reset before and after each one, with a scene and layer already
 * running.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"

// A fresh engine with a running scene holding one layer; frames advance the clock.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        auto scene = std::make_unique<engine::Scene>();
        layer = scene->addChild(std::make_unique<engine::Layer>());
        // Kept because the director takes the scene next. Both pointers go stale once that scene
        // is replaced.
        this->scene = scene.get();
        director().runWithScene(std::move(scene));
    }
    void TearDown() override { director().reset(); }

    static engine::Director& director() { return engine::Director::instance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().frame();
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};
