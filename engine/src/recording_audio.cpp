#include "engine/recording_audio.h"

#include <cmath>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json orNull(const std::optional<std::string>& name) { return name ? Json(*name) : Json(nullptr); }

double traced(float volume) { return std::round(double(volume) * 1000) / 1000; }

}  // namespace

void RecordingAudio::playBackgroundMusic(std::string_view name, bool loop) {
    const std::string file(name);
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

unsigned RecordingAudio::playEffect(std::string_view file, bool loop) { return play(file, {}, loop); }

unsigned RecordingAudio::playVersion(std::string_view file, std::string_view version, bool loop) {
    return play(file, version, loop);
}

// An empty `version` is the file as named.
unsigned RecordingAudio::play(std::string_view name, std::string_view version, bool loop) {
    const std::string file(name);
    auto [it, added] = fileNumbers_.try_emplace(file, std::uint32_t(files_.size()));
    if (added) files_.push_back(file);
    played_.push_back({it->second, loop, true});
    auto id = static_cast<unsigned>(played_.size());
    live_.insert(id);
    Json fields = {{"op", "play"}, {"file", file}};
    if (!version.empty()) fields["played"] = std::string(version);
    fields["loop"] = loop;
    fields["id"] = id;
    trace_.record("effect", std::move(fields));
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    std::optional<std::string> name;
    if (id >= 1 && id <= played_.size()) {
        Played& e = played_[id - 1];
        e.live = false;
        live_.erase(id);
        name = files_[e.file];
    }
    trace_.record("effect", {{"op", "stop"}, {"file", orNull(name)}, {"id", id}});
}

void RecordingAudio::stopAllEffects() {
    for (unsigned id : live_) played_[id - 1].live = false;
    live_.clear();
    trace_.record("effect", {{"op", "stop_all"}});
}

void RecordingAudio::preloadEffect(std::string_view file) { preload(file, {}); }

void RecordingAudio::preloadVersion(std::string_view file, std::string_view version) { preload(file, version); }

void RecordingAudio::preload(std::string_view file, std::string_view version) {
    Json fields = {{"op", "preload"}, {"file", std::string(file)}};
    if (!version.empty()) fields["played"] = std::string(version);
    trace_.record("effect", std::move(fields));
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    trace_.record("effects_volume", {{"value", traced(volume)}});
}

std::optional<RecordingAudio::Effect> RecordingAudio::effect(unsigned id) const {
    if (id < 1 || id > played_.size()) return std::nullopt;
    const Played& e = played_[id - 1];
    return Effect{files_[e.file], e.loop, e.live};
}

std::vector<unsigned> RecordingAudio::liveEffects() const { return {live_.begin(), live_.end()}; }

}  // namespace engine
