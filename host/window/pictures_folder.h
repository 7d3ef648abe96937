#pragma once

#include <filesystem>

namespace host {

// The user's pictures folder: XDG_PICTURES_DIR of the user-dirs.dirs file in `configHome`
// (XDG_CONFIG_HOME, or ~/.config when that is unset or relative) and ~/Pictures when the file
// names none. `home` is the user's home folder.
std::filesystem::path picturesFolderFor(const char* configHome, const std::filesystem::path& home);

// The same for the running user's environment.
std::filesystem::path picturesFolder();

}  // namespace host
