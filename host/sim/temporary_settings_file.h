#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace host {

// A settings file in a fresh temporary directory (under `parent`, by default the system's
// temporary folder), removed when the run ends.
class TemporarySettingsFile {
public:
    explicit TemporarySettingsFile(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "maternity-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    TemporarySettingsFile(const TemporarySettingsFile&) = delete;
    TemporarySettingsFile& operator=(const TemporarySettingsFile&) = delete;
    ~TemporarySettingsFile() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    std::string path() const { return (std::filesystem::path(dir_) / "settings.json").string(); }
    bool ok() const { return !dir_.empty(); }

private:
    std::string dir_;
};

}  // namespace host
