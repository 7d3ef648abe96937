#pragma once

// Runs one check-up scene (or a zoom view) in-process on the simulated frame clock, with
// the recording backends, so that a test can reach into the scene between frames.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/file_settings.h"
#include "engine/recording_audio.h"
#include "engine/recording_java_bridge.h"
#include "engine/recording_settings.h"
#include "engine/scene.h"
#include "game/app/scene_table.h"
#include "game/shared/game_state.h"
#include "sim/json_lines_trace.h"
#include "sim_input.h"
#include "temp_dir.h"

class CheckupFixture : public ::testing::Test {
protected:
    CheckupFixture() : settingsFile_((processTempDir() / (uniqueName() + "_settings.json")).string()) {
        std::remove(settingsFile_.c_str());
    }

    void SetUp() override {
        engine::Director& d = director();
        d.reset();
        engine::Services services;
        services.audio = &audio_;
        services.settings = &settings_;
        services.java = &java_;
        services.trace = &sink_;
        d.setServices(services);
        d.setAssetRoot(MATERNITY_PACK_DIR);
        d.random().reseed(1);
        d.setDesignResolutionSize(game::kDesignSize);
        game::gameState = {};
        game::registerScenes();
    }
    void TearDown() override {
        director().reset();
        std::remove(settingsFile_.c_str());
    }

    static engine::Director& director() { return engine::Director::instance(); }

    // Runs the scene and returns its layer.
    template <class Layer>
    Layer* start(std::unique_ptr<engine::Scene> scene) {
        director().runWithScene(std::move(scene));
        frames(1);
        return running<Layer>();
    }
    // The running scene's layer, or null when another class runs.
    template <class Layer>
    Layer* running() const {
        engine::Scene* s = director().runningScene();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<Layer*>(s->children().front().get());
    }

    void frames(long n) {
        for (long i = 0; i < n; ++i) director().frame();
    }
    void seconds(double s) { frames(std::lround(s * 60.0)); }

    // Input arrives between frames, as the simulator delivers it.
    void down(float x, float y) { test::sim_input::down({x, y}); }
    void move(float x, float y) { test::sim_input::move({x, y}); }
    void up(float x, float y) { test::sim_input::up({x, y}); }
    // The simulator's drag and tap, and the frame after the release.
    void drag(float x1, float y1, float x2, float y2, double secs) {
        test::sim_input::drag({x1, y1}, {x2, y2}, secs);
        frames(1);
    }
    void tap(float x, float y) {
        test::sim_input::tap({x, y});
        frames(1);
    }

    // The effect files played so far, with the time they started.
    struct Played {
        double t;
        std::string file;
    };
    std::vector<Played> effectsPlayed() const {
        std::vector<Played> out;
        std::istringstream lines(trace_.str());
        for (std::string line; std::getline(lines, line);) {
            const auto e = nlohmann::json::parse(line);
            if (e["ev"] == "effect" && e["op"] == "play") out.push_back({e["t"], e["file"]});
        }
        return out;
    }
    int timesPlayed(const std::string& file) const {
        int n = 0;
        for (const Played& p : effectsPlayed()) n += p.file == file;
        return n;
    }

private:
    static std::string uniqueName() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }

    std::string settingsFile_;
    std::ostringstream trace_;
    host::JsonLinesTrace sink_{trace_};
    engine::FileSettings file_{settingsFile_};
    engine::RecordingSettings settings_{file_, sink_};
    engine::RecordingAudio audio_{sink_};
    engine::RecordingJavaBridge java_{sink_};
};
