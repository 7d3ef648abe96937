#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace engine::web {

// Music and sound effects through the browser's Web Audio, files read through the director's
// assets and handed to the browser, which decodes each MP3 once, when it is first preloaded or
// played.
// Browsers let a page sound only after a gesture: the engine's audio starts at the first
// touch or key, and an effect asked for before then is dropped (music and looping effects
// wait and sound from then on). At most kVoices effects sound at once: a new one past that
// stops the one started longest ago. Without Web Audio every call is accepted, ids are still
// handed out, and nothing sounds.
class WebAudio : public AudioEngine {
public:
    static constexpr int kVoices = 16;

    WebAudio();

    bool hasDevice() const { return open_; }

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;

    unsigned playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

private:
    // The file's name as the browser keys it, its bytes handed over the first time.
    const char* handedOver(std::string_view file);

    bool open_ = false;
    std::set<std::string, std::less<>> handed_;
    unsigned nextId_ = 1;
};

}  // namespace engine::web
