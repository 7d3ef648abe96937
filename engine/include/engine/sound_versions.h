#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace engine {

// The audio engine the game talks to, in front of the host's: a sound effect whose version
// lies in the chosen folder of the pack plays (and preloads) that version instead, so that
// the game keeps naming its sounds one way whatever language speaks. A version the pack
// does not hold falls back to the file as named. Music and everything else pass through.
class SoundVersions final : public AudioEngine {
public:
    // `holds` says whether the pack has a file, by its path in the pack.
    explicit SoundVersions(std::function<bool(std::string_view)> holds) : holds_(std::move(holds)) {}

    void setEngine(AudioEngine* engine) { engine_ = engine; }
    AudioEngine* engine() const { return engine_; }
    // A folder of the pack, such as "voices/fr"; empty plays every file as named.
    void setFolder(std::string folder);
    const std::string& folder() const { return folder_; }
    // What plays for `file`: its version's path in the pack, or `file` itself.
    std::string_view resolve(std::string_view file);

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    unsigned playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

private:
    std::function<bool(std::string_view)> holds_;
    AudioEngine* engine_ = nullptr;
    std::string folder_;
    std::string path_;  // the last version looked up; keeps its capacity between plays
};

}  // namespace engine
