#pragma once

#include <string_view>

#include "engine/audio.h"

namespace host::jni {

// No sound at all: the library without the app's EngineSound and without a desktop backend.
// Every effect is one that is not playing.
class SilentAudio final : public engine::AudioEngine {
public:
    void playBackgroundMusic(std::string_view, bool) override {}
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float) override {}
    unsigned playEffect(std::string_view, bool = false) override { return 1; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void preloadEffect(std::string_view) override {}
    void setEffectsVolume(float) override {}
};

}  // namespace host::jni
