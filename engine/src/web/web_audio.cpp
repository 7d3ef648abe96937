/*
 * Plays audio in the browser by calling functions on the JavaScript side. A file's bytes are
 * handed over once, before the first call that names it, and later calls pass only the name. If
 * the browser side does not open, nothing is forwarded, but playEffect still returns ids.
 */
#include "engine/web/web_audio.h"

#include <algorithm>

#include "engine/director.h"

// The browser side, in web_audio.js.
extern "C" {
int maternity_audio_open(int voices);
void maternity_audio_load(const char* file, const char* bytes, int size);
void maternity_audio_play_music(const char* path, int loop);
void maternity_audio_stop_music();
void maternity_audio_music_volume(float volume);
void maternity_audio_play_effect(unsigned id, const char* path, int loop);
void maternity_audio_stop_effect(unsigned id);
void maternity_audio_stop_all_effects();
void maternity_audio_preload(const char* path);
void maternity_audio_effects_volume(float volume);
}

namespace engine::web {

namespace {

// Limits a volume to 0..1, so 1.5 is sent as 1.
float clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

WebAudio::WebAudio() : open_(maternity_audio_open(kVoices) != 0) {}

// Returns the name stored in handed_, which is zero-terminated as the JavaScript side needs; the
// caller's view need not be.
const char* WebAudio::handedOver(std::string_view file) {
    auto it = handed_.find(file);
    if (it != handed_.end()) return it->c_str();
    std::string name(file);
    const AssetRead read = Director::instance().readAsset(name, kMaxAssetFileSize);
    // A size below 0: the file cannot be read, which the browser's console is told.
    maternity_audio_load(name.c_str(), read.bytes.data(),
                         read.status == AssetStatus::Read ? int(read.bytes.size()) : -1);
    // An unreadable file is recorded as well, so it is neither read nor reported again.
    return handed_.insert(std::move(name)).first->c_str();
}

void WebAudio::playBackgroundMusic(std::string_view file, bool loop) {
    if (open_) maternity_audio_play_music(handedOver(file), loop);
}

void WebAudio::stopBackgroundMusic() {
    if (open_) maternity_audio_stop_music();
}

void WebAudio::setBackgroundMusicVolume(float volume) {
    if (open_) maternity_audio_music_volume(clamped(volume));
}

unsigned WebAudio::playEffect(std::string_view file, bool loop) {
    const unsigned id = nextId_++;
    // Zero is skipped on wrap-around, since stopEffect ignores it as no effect.
    if (nextId_ == 0) nextId_ = 1;
    if (open_) maternity_audio_play_effect(id, handedOver(file), loop);
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    if (open_ && id != 0) maternity_audio_stop_effect(id);
}

void WebAudio::stopAllEffects() {
    if (open_) maternity_audio_stop_all_effects();
}

void WebAudio::preloadEffect(std::string_view file) {
    // Handing over comes first, as the argument is evaluated before the call, so the browser side
    // has the bytes when asked to preload.
    if (open_) maternity_audio_preload(handedOver(file));
}

void WebAudio::setEffectsVolume(float volume) {
    if (open_) maternity_audio_effects_volume(clamped(volume));
}

}  // namespace engine::web
