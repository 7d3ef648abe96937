/*
 * Runs the New_Phase2 scene inside the test process and reads the texture windows of two sprites
 * as time passes. The fixture gives the director recording services whose trace is dropped and
 * settings held in memory, then starts the scene. The test presses on the ECG icon, advances whole
 * ticks of 0.1 s and compares the windows with a table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/director.h"
#include "engine/recording_audio.h"
#include "engine/recording_java_bridge.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/app/scene_table.h"
#include "game/phases/examination/examination.h"
#include "game/shared/game_state.h"

namespace {

// What the dump does not show: the part of the monitor trace and of the oxygen flow that is
// drawn. The scene runs in-process on the asset pack.
class NoTrace : public engine::TraceSink {
public:
    void record(std::string_view, engine::TraceFields) override {}
};

// Bool, int and float values share one map of floats, so a key can be read back as another type: a
// stored true reads as 1 through getInt. A missing key reads as 0 or false, and only has() tells
// it from a stored 0.
class MemorySettings : public engine::SettingsStore {
public:
    bool has(const std::string& key) const override { return values_.count(key) != 0; }
    bool getBool(const std::string& key) const override { return get(key) != 0; }
    int getInt(const std::string& key) const override { return int(get(key)); }
    float getFloat(const std::string& key) const override { return get(key); }
    void setBool(const std::string& key, bool value) override { values_[key] = value ? 1.0f : 0.0f; }
    void setInt(const std::string& key, int value) override { values_[key] = float(value); }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void flush() override {}

private:
    float get(const std::string& key) const {
        // Looks up without inserting, as operator[] would add the key and has() would then report
        // it as set.
        const auto it = values_.find(key);
        return it == values_.end() ? 0.0f : it->second;
    }
    std::map<std::string, float> values_;
};

class ExaminationTrace : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director& d = engine::Director::instance();
        d.reset();
        engine::Services services;
        services.audio = &audio;
        services.settings = &settings;
        services.java = &java;
        d.setServices(services);
        d.setAssetRoot(MATERNITY_PACK_DIR);
        // gameState is a global, so it is cleared before the scene is made; otherwise values from
        // an earlier test in the same process would carry over.
        game::gameState = {};
        game::registerScenes();
        d.runWithScene(game::New_Phase2::scene());
        d.frame();
    }
    // Runs before the fixture's members are destroyed, so the services handed to the director by
    // pointer still exist during the reset.
    void TearDown() override { engine::Director::instance().reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().frame();
    }
    static void touchBegan(float x, float y) {
        engine::Director& d = engine::Director::instance();
        // Callers give y counted upwards and the dispatcher takes it downwards: 146 becomes 1024 -
        // 146 = 878. No release is ever sent, so the finger stays down for the rest of the test.
        d.touchDispatcher().touchBegan(d.runningScene(), 1, {x, 1024 - y});
    }
    static engine::Sprite* sprite(const engine::Node& node, const std::string& file) {
        // The node itself is tried before its children, depth first, so the first match in tree
        // order wins. The result is null when no sprite shows the file, so window() needs the
        // picture to be in the scene.
        if (const auto* s = dynamic_cast<const engine::Sprite*>(&node); s && s->pictureFile() == file)
            return const_cast<engine::Sprite*>(s);
        for (const auto& child : node.children())
            if (engine::Sprite* found = sprite(*child, file)) return found;
        return nullptr;
    }
    static engine::Rect window(const std::string& file) {
        return sprite(*engine::Director::instance().runningScene(), file)->textureRect();
    }

    // Declared before audio and java because members are built in this order and both take a
    // reference to it.
    NoTrace sink;
    MemorySettings settings;
    engine::RecordingAudio audio{sink};
    engine::RecordingJavaBridge java{sink};
};

// Every 0.1 s while the ECG is held: the trace's window one pixel on, 10 -> 227 -> 0; the
// oxygen flow's one pixel down, 0 -> 30 -> 0.
TEST_F(ExaminationTrace, TraceAndOxygenFlowScrollOnePixelATickAndWrap) {
    EXPECT_EQ(window("Bit.png"), engine::Rect(10, 0, 100, 23));
    EXPECT_EQ(window("------.png"), engine::Rect(0, 0, 50, 100));
    touchBegan(268, 146);
    // The trace starts at 10, so tick 217 shows 227 and tick 218 is back at 0. The flow repeats
    // after 31 ticks: 217 = 7 x 31 shows 0 again, and 218 shows 1. Its window is also 50 wide
    // before the touch and 100 wide from the first tick on.
    const struct {
        int ticks;
        engine::Rect trace, flow;
    } after[] = {
        {1, {11, 0, 100, 23}, {0, 1, 100, 100}},  {30, {40, 0, 100, 23}, {0, 30, 100, 100}},
        {31, {41, 0, 100, 23}, {0, 0, 100, 100}}, {217, {227, 0, 100, 23}, {0, 0, 100, 100}},
        {218, {0, 0, 100, 23}, {0, 1, 100, 100}},
    };
    int ticks = 0;
    for (const auto& a : after) {
        // Tick counts in the table run from the touch, so only the difference is played: 6 frames
        // for the first row, then 6 x (30 - 1) = 174.
        frames(6 * (a.ticks - ticks));
        ticks = a.ticks;
        EXPECT_EQ(window("Bit.png"), a.trace) << a.ticks << " ticks";
        EXPECT_EQ(window("------.png"), a.flow) << a.ticks << " ticks";
    }
}

}  // namespace
