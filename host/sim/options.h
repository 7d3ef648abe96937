#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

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

// Declares the options of `maternity sim` on `app`, filling `options`, whose values are the defaults.
void addSimOptions(CLI::App& app, SimOptions& options);

// Parses the words after "sim" as the program does, for runs of the simulator in-process:
// the exit status when it stops there (help, or a malformed option), nothing to run on.
std::optional<int> parseSimArguments(const std::vector<std::string>& args, SimOptions& options, std::ostream& out,
                                     std::ostream& err);

// "true"/"false" a bool, an integer an int, a decimal a float; nullopt otherwise.
std::optional<SettingOverride> parseSettingOverride(const std::string& keyValue);

}  // namespace host
