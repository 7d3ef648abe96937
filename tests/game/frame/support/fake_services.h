#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/java_bridge.h"
#include "engine/settings.h"

namespace test {

// Keeps every call as a line: "effect <file>", "stop all effects", "music volume 0.3", ...
class FakeAudio : public engine::AudioEngine {
public:
    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    unsigned playEffect(std::string_view file, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

    int effectsPlayed(const std::string& file) const;
    std::vector<std::string> calls;
    // Both volumes start at -1, outside the range of real volumes, so an untouched one can be told
    // from one set to 0.
    float musicVolume = -1;
    float effectsVolume = -1;

private:
    unsigned nextId_ = 1;
};

class FakeSettings : public engine::SettingsStore {
public:
    // Reports presence, not value: a key stored as false or 0 still counts as set.
    bool has(const std::string& key) const override { return values.count(key) != 0; }
    bool getBool(const std::string& key) const override;
    int getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override { values[key] = value; }
    void setInt(const std::string& key, int value) override { values[key] = value; }
    void setFloat(const std::string& key, float value) override { values[key] = value; }
    // Values are in the map as soon as they are set, so a flush has nothing to write and is only
    // counted.
    void flush() override { ++flushes; }

    // One map serves the three types, so setting a key as another type replaces its value. A
    // double holds a bool, a 32-bit int or a float without loss.
    std::map<std::string, double> values;
    int flushes = 0;
};

// Every Java method exists and does nothing.
class FakeJava : public engine::JavaBridge {
public:
    bool callStaticVoid(const std::string&, const std::string&, const std::string&,
                        const std::optional<std::string>&) override {
        return true;
    }
};

}  // namespace test
