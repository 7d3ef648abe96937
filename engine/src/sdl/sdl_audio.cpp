/*
 * Plays music and sound effects through SDL_mixer, with both libraries reached through run-time
 * function tables. The constructor either opens the device and sets open_, or leaves a reason in
 * silence_; without open_ the playing methods do nothing to the mixer, though effect ids are still
 * handed out. Files are loaded on first use and kept until destruction. An effect id is matched to
 * a mixer channel through channels_, which is checked against what the mixer is still playing.
 */
#include "engine/sdl/sdl_audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/sdl/mixer_library.h"
#include "engine/sdl/sdl_library.h"

namespace engine::sdl {

namespace {

constexpr const char* kLogTag = "Audio";

// Maps 0..1 to the mixer's 0..128, rounding to nearest: 0.3 gives 38.4 and so 38, and 1.7 is
// clamped to 128.
int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes a line to standard error for each device it fails to open; what matters to
// the player is the one line saying why the game plays silently. SDL reaches ALSA at run
// time, so its error handler is reached that way too; without ALSA there is nothing to quiet.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is not closed, so the library stays loaded with the handler set in it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaMessage);
}

}  // namespace

SdlAudio::SdlAudio() : sdl_(SdlLibrary::get()), mix_(sdl_ ? MixerLibrary::get() : nullptr) {
    if (!sdl_ || !mix_) {
        silence_ = sdl_ ? MixerLibrary::error() : SdlLibrary::error();
        Director::instance().log(kLogTag, silence_ + "; no sound");
        return;
    }
    // Must come before the audio subsystem starts, as opening devices is what makes ALSA write.
    quietAlsa();
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silence_ = std::string("no sound device (") + sdl_->GetError() + ")";
        return;
    }
    mix_->Init(MIX_INIT_MP3);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        silence_ = std::string("no sound device (") + sdl_->GetError() + ")";
        // The destructor returns early when open_ is unset, so what was started is undone here.
        mix_->Quit();
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops first so that no chunk or music is freed while in use, and the device closes
    // only after both caches are emptied.
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    for (auto& [file, c] : chunks_)
        if (c) mix_->FreeChunk(c);
    for (auto& [file, m] : music_)
        if (m) mix_->FreeMusic(m);
    mix_->CloseAudio();
    mix_->Quit();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(std::string_view file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const std::string name(file);
    Mix_Chunk* c = mix_->LoadWAV(Director::instance().fullPath(name).c_str());
    if (!c) Director::instance().warn(kLogTag, "cannot load sound \"" + name + "\": " + sdl_->GetError());
    // A failed load is stored as null too, so a missing file is read and warned about once, not at
    // each play.
    chunks_.emplace(name, c);
    return c;
}

Mix_Music* SdlAudio::music(std::string_view file) {
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    const std::string name(file);
    Mix_Music* m = mix_->LoadMUS(Director::instance().fullPath(name).c_str());
    if (!m) Director::instance().warn(kLogTag, "cannot load music \"" + name + "\": " + sdl_->GetError());
    music_.emplace(name, m);
    return m;
}

void SdlAudio::playBackgroundMusic(std::string_view file, bool loop) {
    if (!open_) return;
    Mix_Music* m = music(file);
    if (!m) {
        // The earlier track must not run on in place of one that cannot be loaded.
        mix_->HaltMusic();
        return;
    }
    // PlayMusic takes the number of plays, so 1 is once; PlayChannel below takes the number of
    // repeats, so there 0 is once.
    mix_->PlayMusic(m, loop ? -1 : 1);
    mix_->VolumeMusic(musicVolume_);
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) mix_->HaltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = mixerVolume(volume);
    if (open_) mix_->VolumeMusic(musicVolume_);
}

int SdlAudio::channelFor(unsigned id) const {
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].id == id && mix_->Playing(i)) return i;
    return -1;
}

int SdlAudio::freeOrOldestChannel() const {
    int oldest = 0;
    for (int i = 0; i < kChannels; ++i) {
        if (!mix_->Playing(i)) return i;
        // Reached only while channels are busy: with start numbers 5, 3 and 9 and none free,
        // channel 1 is given up.
        if (channels_[i].started < channels_[oldest].started) oldest = i;
    }
    return oldest;
}

unsigned SdlAudio::playEffect(std::string_view file, bool loop) {
    const unsigned id = nextId_++;
    // Skips 0 when the counter wraps, because stopEffect and isEffectPlaying take 0 as no effect.
    if (nextId_ == 0) nextId_ = 1;
    if (!open_) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    const int ch = freeOrOldestChannel();
    mix_->HaltChannel(ch);
    mix_->Volume(ch, effectsVolume_);
    // The channel is recorded only if the sound really started; the growing start number is what
    // ranks channels by age.
    if (mix_->PlayChannel(ch, c, loop ? -1 : 0) == ch) channels_[ch] = {id, ++started_};
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    if (!open_ || id == 0) return;
    if (const int ch = channelFor(id); ch >= 0) {
        mix_->HaltChannel(ch);
        channels_[ch].id = 0;
    }
}

void SdlAudio::stopAllEffects() {
    if (!open_) return;
    mix_->HaltChannel(-1);
    for (Channel& c : channels_) c.id = 0;
}

void SdlAudio::preloadEffect(std::string_view file) {
    if (open_) chunk(file);
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    // Channel -1 means all channels, so effects already playing change too; the stored value
    // serves those started later.
    if (open_) mix_->Volume(-1, effectsVolume_);
}

bool SdlAudio::isEffectPlaying(unsigned id) const { return open_ && id != 0 && channelFor(id) >= 0; }

}  // namespace engine::sdl
