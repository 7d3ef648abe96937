#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_mixer.h>

#include "engine/audio.h"

namespace engine::sdl {

struct MixerLibrary;
struct SdlLibrary;

// Music and sound effects through SDL_mixer, files read from the director's asset root.
// Effects share a fixed pool of mixer channels: when every channel is busy the effect
// started longest ago gives way, so an effect played every frame neither grows memory nor
// starves the mixer. Each sound file is decoded once and kept.
class SdlAudio : public AudioEngine {
public:
    static constexpr int kChannels = 16;

    // Loads SDL and SDL_mixer and opens the audio device. Without them every call is
    // accepted, ids are still handed out, and nothing sounds. The sound library's own
    // messages (ALSA's, when no device answers) stay off the terminal: silence() says why.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }
    // Why nothing sounds, for the player: a library missing and the package that installs
    // it, or no sound device and SDL's reason; empty with a device.
    const std::string& silence() const { return silence_; }

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;

    unsigned playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;

    bool isEffectPlaying(unsigned id) const;
    std::size_t decodedEffects() const { return chunks_.size(); }

private:
    struct Channel {
        unsigned id = 0;
        unsigned long long started = 0;
    };

    Mix_Chunk* chunk(std::string_view file);
    Mix_Music* music(std::string_view file);
    int channelFor(unsigned id) const;
    int freeOrOldestChannel() const;

    const SdlLibrary* sdl_ = nullptr;
    const MixerLibrary* mix_ = nullptr;
    bool open_ = false;
    std::string silence_;
    std::array<Channel, kChannels> channels_{};
    // Looked up by view: a sound already loaded costs no string.
    struct FileHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view file) const { return std::hash<std::string_view>{}(file); }
    };
    template <class T>
    using ByFile = std::unordered_map<std::string, T, FileHash, std::equal_to<>>;
    ByFile<Mix_Chunk*> chunks_;
    ByFile<Mix_Music*> music_;
    unsigned nextId_ = 1;
    unsigned long long started_ = 0;
    int effectsVolume_ = MIX_MAX_VOLUME;
    int musicVolume_ = MIX_MAX_VOLUME;
};

}  // namespace engine::sdl
