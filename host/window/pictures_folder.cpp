#include "pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace host {

namespace {

// A line `XDG_PICTURES_DIR="$HOME/Pictures"`: an absolute path or one under $HOME, quoted;
// anything else is not a line xdg-user-dirs writes and is skipped.
std::optional<std::filesystem::path> picturesLine(const std::string& line, const std::filesystem::path& home) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(key) || !line.ends_with('"') || line.size() < key.size() + 1) return std::nullopt;
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) {
        const std::string rest = value.substr(5);
        if (!rest.empty() && rest[0] != '/') return std::nullopt;
        // "$HOME/" alone is the home folder, which xdg-user-dirs uses to switch a folder off.
        return rest.size() <= 1 ? home : home / rest.substr(1);
    }
    if (value.starts_with('/')) return std::filesystem::path(value);
    return std::nullopt;
}

}  // namespace

std::filesystem::path picturesFolderFor(const char* configHome, const std::filesystem::path& home) {
    const std::filesystem::path config = configHome && std::filesystem::path(configHome).is_absolute()
                                             ? std::filesystem::path(configHome)
                                             : home / ".config";
    std::optional<std::filesystem::path> found;
    std::ifstream dirs(config / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);)
        if (auto folder = picturesLine(line, home)) found = std::move(folder);
    return found ? *found : home / "Pictures";
}

std::filesystem::path picturesFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return picturesFolderFor(std::getenv("XDG_CONFIG_HOME"), home ? home : "");
}

}  // namespace host
