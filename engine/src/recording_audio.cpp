#include "engine/recording_audio.h"

#include <cmath>

namespace engine {

namespace {

// Rounds to three decimals, so 0.7f is traced as 0.7 and not as 0.699999988.
double traced(float volume) { return std::round(double(volume) * 1000) / 1000; }

// An effect's "played": the version that stood in for the file named; none when it was the file.
TraceValue versionField(std::string_view version) {
    return version.empty() ? TraceValue::omitted() : TraceValue(version);
}

}  // namespace

// Room for an hour of sounds and for many more files than the game has, so that the record
// grows in no frame of a usual run, not even with a sound's first play.
RecordingAudio::RecordingAudio(TraceSink& trace) : trace_(trace) {
    played_.reserve(4096);
    files_.reserve(512);
    names_.reserve(16384);
}

// The pack holds a few dozen sounds: a search through them costs less than keeping a table.
std::uint32_t RecordingAudio::fileNumber(std::string_view file) {
    for (std::uint32_t n = 0; n < files_.size(); ++n)
        if (fileName(n) == file) return n;
    files_.push_back({std::uint32_t(names_.size()), std::uint32_t(file.size())});
    names_ += file;
    return std::uint32_t(files_.size() - 1);
}

std::string_view RecordingAudio::fileName(std::uint32_t file) const {
    return std::string_view(names_).substr(files_[file].offset, files_[file].length);
}

void RecordingAudio::playBackgroundMusic(std::string_view file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    musicPlaying_ = true;
    trace_.record("music", {{"op", "play"}, {"file", file}, {"loop", loop}});
}

void RecordingAudio::stopBackgroundMusic() {
    musicPlaying_ = false;
    trace_.record("music", {{"op", "stop"}, {"file", musicFile_ ? TraceValue(*musicFile_) : nullptr}});
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    trace_.record("music_volume", {{"value", traced(volume)}});
}

unsigned RecordingAudio::playEffect(std::string_view file, bool loop) { return play(file, {}, loop); }

unsigned RecordingAudio::playVersion(std::string_view file, std::string_view version, bool loop) {
    return play(file, version, loop);
}

unsigned RecordingAudio::play(std::string_view file, std::string_view version, bool loop) {
    played_.push_back({fileNumber(file), loop, true});
    auto id = static_cast<unsigned>(played_.size());
    trace_.record("effect",
                  {{"op", "play"}, {"file", file}, {"played", versionField(version)}, {"loop", loop}, {"id", id}});
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    TraceValue name = nullptr;
    if (id >= 1 && id <= played_.size()) {
        Played& e = played_[id - 1];
        e.live = false;
        name = fileName(e.file);
    }
    trace_.record("effect", {{"op", "stop"}, {"file", name}, {"id", id}});
}

void RecordingAudio::stopAllEffects() {
    for (std::size_t i = firstLive_; i < played_.size(); ++i) played_[i].live = false;
    firstLive_ = played_.size();
    trace_.record("effect", {{"op", "stop_all"}});
}

void RecordingAudio::preloadEffect(std::string_view file) { preload(file, {}); }

void RecordingAudio::preloadVersion(std::string_view file, std::string_view version) { preload(file, version); }

void RecordingAudio::preload(std::string_view file, std::string_view version) {
    trace_.record("effect", {{"op", "preload"}, {"file", file}, {"played", versionField(version)}});
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    trace_.record("effects_volume", {{"value", traced(volume)}});
}

std::optional<RecordingAudio::Effect> RecordingAudio::effect(unsigned id) const {
    if (id < 1 || id > played_.size()) return std::nullopt;
    const Played& e = played_[id - 1];
    return Effect{std::string(fileName(e.file)), e.loop, e.live};
}

std::vector<unsigned> RecordingAudio::liveEffects() const {
    std::vector<unsigned> ids;
    for (std::size_t i = firstLive_; i < played_.size(); ++i)
        if (played_[i].live) ids.push_back(unsigned(i + 1));
    return ids;
}

}  // namespace engine
