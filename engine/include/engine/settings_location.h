#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The per-user settings file of application `app`: $XDG_CONFIG_HOME/<app>/settings.json when
// that variable holds an absolute path, else $HOME/.config/<app>/settings.json (the home
// directory from the user database when HOME is unset). A host option may name another file.
std::filesystem::path defaultSettingsPath(std::string_view app);

// The same rule over given values of XDG_CONFIG_HOME and HOME (nullptr when unset); with no
// home at all the path is relative to the working directory.
std::filesystem::path settingsPathFor(std::string_view app, const char* xdgConfigHome, const char* home);

}  // namespace engine
