#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/director.h"

namespace engine::sdl {

namespace {

constexpr const char* kLogTag = "Audio";

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [file, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(Director::instance().fullPath(file).c_str());
    if (!c) Director::instance().warn(kLogTag, "cannot load sound \"" + file + "\": " + Mix_GetError());
    chunks_.emplace(file, c);
    return c;
}

Mix_Music* SdlAudio::music(const std::string& file) {
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(Director::instance().fullPath(file).c_str());
    if (!m) Director::instance().warn(kLogTag, "cannot load music \"" + file + "\": " + Mix_GetError());
    music_.emplace(file, m);
    return m;
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_Music* m = music(file);
    if (!m) {
        Mix_HaltMusic();
        return;
    }
    Mix_PlayMusic(m, loop ? -1 : 1);
    Mix_VolumeMusic(musicVolume_);
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = mixerVolume(volume);
    if (open_) Mix_VolumeMusic(musicVolume_);
}

int SdlAudio::channelFor(unsigned id) const {
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].id == id && Mix_Playing(i)) return i;
    return -1;
}

int SdlAudio::freeOrOldestChannel() const {
    int oldest = 0;
    for (int i = 0; i < kChannels; ++i) {
        if (!Mix_Playing(i)) return i;
        if (channels_[i].started < channels_[oldest].started) oldest = i;
    }
    return oldest;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop) {
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    const int ch = freeOrOldestChannel();
    Mix_HaltChannel(ch);
    Mix_Volume(ch, effectsVolume_);
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) == ch) channels_[ch] = {id, ++started_};
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    if (const int ch = channelFor(id); ch >= 0) {
        Mix_HaltChannel(ch);
        channels_[ch].id = 0;
    }
}

void SdlAudio::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Channel& c : channels_) c.id = 0;
}

void SdlAudio::preloadEffect(const std::string& file) {
    if (open_) chunk(file);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    if (open_) Mix_Volume(-1, effectsVolume_);
}

bool SdlAudio::isEffectPlaying(unsigned id) const { return open_ && id != 0 && channelFor(id) >= 0; }

}  // namespace engine::sdl
