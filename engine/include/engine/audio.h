#pragma once

#include <string_view>

namespace engine {

// One background-music channel and any number of sound effects. Files are named by view,
// so that the game plays a literal without building a string each time.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playBackgroundMusic(std::string_view file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // Returns an id for stopEffect; ids are never 0.
    virtual unsigned playEffect(std::string_view file, bool loop = false) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(std::string_view file) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The same for `version`, a file of the pack that plays in place of `file`, the one the
    // game named (its voice in the player's language). An engine that records keeps both.
    virtual unsigned playVersion(std::string_view /*file*/, std::string_view version, bool loop) {
        return playEffect(version, loop);
    }
    virtual void preloadVersion(std::string_view /*file*/, std::string_view version) { preloadEffect(version); }
};

}  // namespace engine
