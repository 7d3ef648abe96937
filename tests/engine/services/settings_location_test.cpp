/*
 * Checks where the settings file goes: first the rule itself, given both directories as arguments,
 * then the version that reads XDG_CONFIG_HOME and HOME from the environment. EnvVar changes those
 * variables for one scope, so the tests do not affect each other.
 */
#include "engine/settings_location.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::defaultSettingsPath;
using engine::settingsPathFor;

TEST(SettingsLocation, FollowsTheConfigDirectoryRule) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A null, empty or relative xdg falls back to .config under home; with home null too, the
    // result is a relative path.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/app/settings.json"},
        {"/cfg/", "/home/u", "/cfg/app/settings.json"},
        {nullptr, "/home/u", "/home/u/.config/app/settings.json"},
        {"", "/home/u", "/home/u/.config/app/settings.json"},
        {"relative/cfg", "/home/u", "/home/u/.config/app/settings.json"},
        {nullptr, nullptr, ".config/app/settings.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        // Normalising keeps a doubled slash or a leading ./ from counting as a difference.
        EXPECT_EQ(settingsPathFor("app", c.xdg, c.home).lexically_normal(), std::filesystem::path(c.expected));
    }
}

// Restores one environment variable on the way out.
class EnvVar {
public:
    // A null value unsets the variable. The old value is copied first, since setenv may invalidate
    // what getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Not a copy, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsLocation, DefaultReadsTheEnvironment) {
    EnvVar home("HOME", "/home/someone");
    {
        EnvVar xdg("XDG_CONFIG_HOME", "/somewhere/config");
        EXPECT_EQ(defaultSettingsPath("app"), "/somewhere/config/app/settings.json");
    }
    EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(defaultSettingsPath("app"), "/home/someone/.config/app/settings.json");
}

TEST(SettingsLocation, WithoutHomeTheUserDatabaseGivesTheHomeDirectory) {
    EnvVar home("HOME", nullptr);
    EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    std::filesystem::path path = defaultSettingsPath("app");
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(path.filename(), "settings.json");
    // The home directory differs between machines, so just the tail of the path is compared.
    EXPECT_EQ(path.parent_path().parent_path().filename(), ".config");
}

}  // namespace
