#include "engine/recording_audio.h"

#include <cmath>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json orNull(const std::optional<std::string>& name) { return name ? Json(*name) : Json(nullptr); }

double traced(float volume) { return std::round(double(volume) * 1000) / 1000; }

}  // namespace

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    musicPlaying_ = true;
    trace_.record("music", {{"op", "play"}, {"file", file}, {"loop", loop}});
}

void RecordingAudio::stopBackgroundMusic() {
    musicPlaying_ = false;
    trace_.record("music", {{"op", "stop"}, {"file", orNull(musicFile_)}});
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    trace_.record("music_volume", {{"value", traced(volume)}});
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop) {
    effects_.push_back({file, loop, true});
    auto id = static_cast<unsigned>(effects_.size());
    trace_.record("effect", {{"op", "play"}, {"file", file}, {"loop", loop}, {"id", id}});
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    std::optional<std::string> name;
    if (id >= 1 && id <= effects_.size()) {
        Effect& e = effects_[id - 1];
        e.live = false;
        name = e.file;
    }
    trace_.record("effect", {{"op", "stop"}, {"file", orNull(name)}, {"id", id}});
}

void RecordingAudio::stopAllEffects() {
    for (Effect& e : effects_)
        e.live = false;
    trace_.record("effect", {{"op", "stop_all"}});
}

void RecordingAudio::preloadEffect(const std::string& file) {
    trace_.record("effect", {{"op", "preload"}, {"file", file}});
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    trace_.record("effects_volume", {{"value", traced(volume)}});
}

const RecordingAudio::Effect* RecordingAudio::effect(unsigned id) const {
    return id >= 1 && id <= effects_.size() ? &effects_[id - 1] : nullptr;
}

std::vector<unsigned> RecordingAudio::liveEffects() const {
    std::vector<unsigned> ids;
    for (unsigned i = 0; i < effects_.size(); ++i)
        if (effects_[i].live) ids.push_back(i + 1);
    return ids;
}

}  // namespace engine
