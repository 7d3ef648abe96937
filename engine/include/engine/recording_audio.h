#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/trace.h"

namespace engine {

// An audio engine for headless runs: plays nothing, records every call into a trace and
// keeps what a real engine would be doing, for tests to query.
//
// Events (fields in this order, only those that apply):
//   "music"          op "play": file, loop;  op "stop": file (the last one played, or null)
//   "music_volume"   value
//   "effects_volume" value
//   "effect"         op "play": file, played, loop, id;  op "stop": file (null for an id never
//                    given out), id;  op "stop_all";  op "preload": file, played
// `file` is the sound as the game names it; `played`, only when another version of it plays
// (a language's voice), is that version's path in the pack.
// Volumes are traced rounded to 3 decimals, so 0.3f shows as 0.3.
//
// Sounds have no length here: music plays and effects stay live until stopped. What is kept
// of an effect once played is a few bytes (its file by number), so that a run of any length
// stays small; a sound already heard plays again without allocating.
class RecordingAudio final : public AudioEngine {
public:
    struct Effect {
        std::string file;
        bool loop = false;
        bool live = false;
    };

    explicit RecordingAudio(TraceSink& trace);

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    // Ids count up from 1.
    unsigned playEffect(std::string_view file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setEffectsVolume(float volume) override;
    unsigned playVersion(std::string_view file, std::string_view version, bool loop) override;
    void preloadVersion(std::string_view file, std::string_view version) override;

    // The last music file played, kept after a stop.
    const std::optional<std::string>& musicFile() const { return musicFile_; }
    bool musicLooping() const { return musicLoop_; }
    bool musicPlaying() const { return musicPlaying_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    // The effect played under `id`, live or stopped; nothing for an id never given out.
    std::optional<Effect> effect(unsigned id) const;
    // Ids of the effects not stopped yet, ascending.
    std::vector<unsigned> liveEffects() const;

private:
    unsigned play(std::string_view file, std::string_view version, bool loop);
    void preload(std::string_view file, std::string_view version);

    TraceSink& trace_;
    std::optional<std::string> musicFile_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    struct Played {
        std::uint32_t file;  // into files_
        bool loop;
        bool live;
    };
    // Each file played, by number: its name's place in names_, where they follow one another.
    struct FileName {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::uint32_t fileNumber(std::string_view file);
    std::string_view fileName(std::uint32_t file) const;
    std::string names_;
    std::vector<FileName> files_;
    std::vector<Played> played_;  // played_[id - 1]
    std::size_t firstLive_ = 0;   // no effect before played_[firstLive_] is live
};

}  // namespace engine
