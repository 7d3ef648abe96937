#include "engine/web/web_audio.h"

#include <algorithm>

#include "engine/director.h"

// The browser side, in web_audio.js.
extern "C" {
int maternity_audio_open(int voices);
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

// The browser build's pack is a folder of the module's file system (it has no archive
// backend), and the browser decodes a sound from its file there itself.
std::string pathOf(std::string_view file) { return Director::instance().assets().name() + "/" + std::string(file); }

float clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

WebAudio::WebAudio() : open_(maternity_audio_open(kVoices) != 0) {}

void WebAudio::playBackgroundMusic(std::string_view file, bool loop) {
    if (open_) maternity_audio_play_music(pathOf(file).c_str(), loop);
}

void WebAudio::stopBackgroundMusic() {
    if (open_) maternity_audio_stop_music();
}

void WebAudio::setBackgroundMusicVolume(float volume) {
    if (open_) maternity_audio_music_volume(clamped(volume));
}

unsigned WebAudio::playEffect(std::string_view file, bool loop) {
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (open_) maternity_audio_play_effect(id, pathOf(file).c_str(), loop);
    return id;
}

void WebAudio::stopEffect(unsigned id) {
    if (open_ && id != 0) maternity_audio_stop_effect(id);
}

void WebAudio::stopAllEffects() {
    if (open_) maternity_audio_stop_all_effects();
}

void WebAudio::preloadEffect(std::string_view file) {
    if (open_) maternity_audio_preload(pathOf(file).c_str());
}

void WebAudio::setEffectsVolume(float volume) {
    if (open_) maternity_audio_effects_volume(clamped(volume));
}

}  // namespace engine::web
