/*
 * Plays one music track and overlapping sound effects through SDL_mixer. The constructor sets
 * open_ only once the device is open; the calls that play, stop or set volumes check it before
 * they touch the mixer, so without sound they still keep volumes and hand out effect ids. Files
 * are loaded on first use and cached by name until the destructor. An effect's id is tied to the
 * mixer channel it plays on, and that is how it is later found and stopped.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/director.h"
#include "mixer_library.h"

namespace engine::sdl {

namespace {

constexpr const char* kLogTag = "Audio";

// Clamps to 0..1, then scales to the mixer's 0..128: 0.5 gives 64 and 1.7 gives 128.
int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() : mix_(MixerLibrary::get()) {
    if (!mix_) {
        Director::instance().log(kLogTag, "cannot load SDL_mixer; no sound");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    mix_->init(MIX_INIT_MP3);
    if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mix_->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->allocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback halts before the sounds it reads are freed, and they are freed before the device
    // closes.
    mix_->haltChannel(-1);
    mix_->haltMusic();
    for (auto& [file, c] : chunks_)
        if (c) mix_->freeChunk(c);
    for (auto& [file, m] : music_)
        if (m) mix_->freeMusic(m);
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(std::string_view file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const std::string name(file);
    Mix_Chunk* c = mix_->loadWav(Director::instance().fullPath(name).c_str());
    if (!c) Director::instance().warn(kLogTag, "cannot load sound \"" + name + "\": " + SDL_GetError());
    // A failed load is cached as nullptr too, so a bad file is warned about once and not read
    // again.
    chunks_.emplace(name, c);
    return c;
}

Mix_Music* SdlAudio::music(std::string_view file) {
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    const std::string name(file);
    Mix_Music* m = mix_->loadMusic(Director::instance().fullPath(name).c_str());
    if (!m) Director::instance().warn(kLogTag, "cannot load music \"" + name + "\": " + SDL_GetError());
    music_.emplace(name, m);
    return m;
}

void SdlAudio::playBackgroundMusic(std::string_view file, bool loop) {
    if (!open_) return;
    Mix_Music* m = music(file);
    if (!m) {
        // A track that cannot be loaded still silences the one before it.
        mix_->haltMusic();
        return;
    }
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats after the first
    // play, so playEffect passes 0 for once. In both, -1 loops without end.
    mix_->playMusic(m, loop ? -1 : 1);
    mix_->volumeMusic(musicVolume_);
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) mix_->haltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = mixerVolume(volume);
    if (open_) mix_->volumeMusic(musicVolume_);
}

// A channel keeps its id after its sound has run out, so a matching id counts only while the mixer
// says the channel is playing.
int SdlAudio::channelFor(unsigned id) const {
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].id == id && mix_->playing(i)) return i;
    return -1;
}

// Start numbers grow with each effect, so when no channel is idle the smallest one marks the
// effect that has played longest, and the new effect cuts it off.
int SdlAudio::freeOrOldestChannel() const {
    int oldest = 0;
    for (int i = 0; i < kChannels; ++i) {
        if (!mix_->playing(i)) return i;
        if (channels_[i].started < channels_[oldest].started) oldest = i;
    }
    return oldest;
}

unsigned SdlAudio::playEffect(std::string_view file, bool loop) {
    const unsigned id = nextId_++;
    // Wrap-around skips 0, which stopEffect() and isEffectPlaying() take as no effect.
    if (nextId_ == 0) nextId_ = 1;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    // The id is returned even when nothing plays; no channel carries it, so stopping it does
    // nothing.
    if (!c) return id;
    const int ch = freeOrOldestChannel();
    mix_->haltChannel(ch);
    mix_->volume(ch, effectsVolume_);
    if (mix_->playChannel(ch, c, loop ? -1 : 0) == ch) channels_[ch] = {id, ++started_};
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    if (const int ch = channelFor(id); ch >= 0) {
        mix_->haltChannel(ch);
        channels_[ch].id = 0;
    }
}

void SdlAudio::stopAllEffects() {
    if (!open_) return;
    mix_->haltChannel(-1);
    for (Channel& c : channels_) c.id = 0;
}

void SdlAudio::preloadEffect(std::string_view file) {
    if (open_) chunk(file);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    if (open_) mix_->volume(-1, effectsVolume_);
}

bool SdlAudio::isEffectPlaying(unsigned id) const { return open_ && id != 0 && channelFor(id) >= 0; }

}  // namespace engine::sdl
