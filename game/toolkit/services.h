#pragma once

#include "engine/director.h"

// The engine's services as the game reaches them: one accessor each.
namespace game {

inline engine::Director& director() { return engine::Director::instance(); }
inline engine::AudioEngine& audio() { return director().audio(); }
inline engine::SettingsStore& settingsStore() { return director().settings(); }
inline void playEffect(const char* file) { audio().playEffect(file); }

}  // namespace game
