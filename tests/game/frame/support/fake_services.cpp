/*
 * Turns audio calls into lines of text in one shared list, so a test can check what was played and
 * in which order, and answers settings reads from a map in memory. The volume setters also keep
 * the latest number, and playing an effect hands back ids that count up from 1.
 */
#include "fake_services.h"

#include <algorithm>
#include <sstream>

namespace test {

namespace {
std::string number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void FakeAudio::playBackgroundMusic(std::string_view file, bool loop) {
    calls.push_back("music " + std::string(file) + (loop ? " loop" : ""));
}
void FakeAudio::stopBackgroundMusic() { calls.push_back("stop music"); }
void FakeAudio::setBackgroundMusicVolume(float volume) {
    musicVolume = volume;
    calls.push_back("music volume " + number(volume));
}
unsigned FakeAudio::playEffect(std::string_view file, bool loop) {
    calls.push_back("effect " + std::string(file) + (loop ? " loop" : ""));
    return nextId_++;
}
void FakeAudio::stopEffect(unsigned id) { calls.push_back("stop effect " + std::to_string(id)); }
void FakeAudio::stopAllEffects() { calls.push_back("stop all effects"); }
void FakeAudio::preloadEffect(std::string_view file) { calls.push_back("preload " + std::string(file)); }
void FakeAudio::setEffectsVolume(float volume) {
    effectsVolume = volume;
    calls.push_back("effects volume " + number(volume));
}

// Matches whole lines, so a looped play, stored as "effect a.mp3 loop", is not counted. Clearing
// calls restarts the count.
int FakeAudio::effectsPlayed(const std::string& file) const {
    return int(std::count(calls.begin(), calls.end(), "effect " + file));
}

bool FakeSettings::getBool(const std::string& key) const { return getInt(key) != 0; }
// A missing key reads as 0. A stored 0.7 is cut to 0 here, so getBool gives false for it too.
int FakeSettings::getInt(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? 0 : int(it->second);
}
float FakeSettings::getFloat(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? 0.0f : float(it->second);
}

}  // namespace test
