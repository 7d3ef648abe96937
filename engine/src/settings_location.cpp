/*
 * Works out where an application's settings.json lies under the XDG configuration directory. One
 * function builds the path from values it is given; the other reads them from the process's
 * environment and passes them on.
 */
#include "engine/settings_location.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace engine {

std::filesystem::path settingsPathFor(std::string_view app, const char* xdgConfigHome, const char* home) {
    std::filesystem::path base;
    // Relative values of XDG_CONFIG_HOME are invalid by its definition and ignored.
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute()) base = xdgConfigHome;
    else base = std::filesystem::path(home ? home : "") / ".config";
    return base / app / "settings.json";
}

std::filesystem::path defaultSettingsPath(std::string_view app) {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the home directory in the user database.
    if (!home || !*home) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return settingsPathFor(app, std::getenv("XDG_CONFIG_HOME"), home);
}

}  // namespace engine
