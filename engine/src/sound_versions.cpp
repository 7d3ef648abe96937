/*
 * Passes sound calls on to another audio engine, swapping an effect for the version in a chosen
 * folder when there is one. Music goes through unchanged.
 */
#include "engine/sound_versions.h"

namespace engine {

void SoundVersions::setFolder(std::string folder) { folder_ = std::move(folder); }

// With folder "de" and file "a.mp3" the candidate is "de/a.mp3". The result may view path_, so it
// holds only until the next call.
std::string_view SoundVersions::resolve(std::string_view file) {
    if (folder_.empty()) return file;
    path_.assign(folder_).append("/").append(file);
    return holds_(path_) ? std::string_view(path_) : file;
}

void SoundVersions::playBackgroundMusic(std::string_view file, bool loop) { engine_->playBackgroundMusic(file, loop); }

void SoundVersions::stopBackgroundMusic() { engine_->stopBackgroundMusic(); }

void SoundVersions::setBackgroundMusicVolume(float volume) { engine_->setBackgroundMusicVolume(volume); }

unsigned SoundVersions::playEffect(std::string_view file, bool loop) {
    const std::string_view played = resolve(file);
    // The engine gets the original name along with the version's path; equal text means no version
    // was found.
    return played == file ? engine_->playEffect(file, loop) : engine_->playVersion(file, played, loop);
}

void SoundVersions::stopEffect(unsigned id) { engine_->stopEffect(id); }

void SoundVersions::stopAllEffects() { engine_->stopAllEffects(); }

void SoundVersions::preloadEffect(std::string_view file) {
    const std::string_view loaded = resolve(file);
    if (loaded == file) engine_->preloadEffect(file);
    else engine_->preloadVersion(file, loaded);
}

void SoundVersions::setEffectsVolume(float volume) { engine_->setEffectsVolume(volume); }

}  // namespace engine
