#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct SettingOverride {
    enum class Type { Bool, Int, Float };
    std::string key;
    Type type;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
};

struct SimOptions {
    unsigned long long seed = 1;
    std::string lang = "en";
    int surfaceWidth = 768;
    int surfaceHeight = 1024;
    std::optional<std::string> settingsFile;
    std::vector<SettingOverride> overrides;
    std::string assets;
    std::optional<std::string> traceFile;
    std::vector<std::string> missingJava;
    std::optional<std::string> script;  // standard input when absent
};

struct OptionsResult {
    SimOptions options;
    std::optional<std::string> error;
};

// Parses the arguments after "sim".
OptionsResult parseSimOptions(const std::vector<std::string>& args, std::string defaultAssets);

// "true"/"false" a bool, an integer an int, a decimal a float; nullopt otherwise.
std::optional<SettingOverride> parseSettingOverride(const std::string& keyValue);

}  // namespace host
