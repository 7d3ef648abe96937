#include "engine/file_settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/file_io.h"
#include "engine/log.h"

namespace engine {

namespace {

// Floats as float, so a value is written as its own shortest text and read back with strtof:
// no trip through double can round it differently.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

using Values = SettingsValues;

void logLine(const std::string& text) { Director::instance().warn("Settings", text); }

std::string serialize(const Values& values) {
    Json doc = Json::object();
    for (const auto& [key, value] : values) {
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) continue;
        std::visit([&entry = doc[key]](auto v) { entry = v; }, value);
    }
    return doc.dump(2) + "\n";
}

// The value a JSON entry holds, if it is one this store writes.
std::optional<Values::mapped_type> toValue(const Json& entry) {
    if (entry.is_boolean()) return entry.get<bool>();
    if (entry.is_number_float()) return entry.get<float>();
    if (entry.is_number_unsigned()) {
        auto v = entry.get<std::uint64_t>();
        if (v <= std::uint64_t(std::numeric_limits<int>::max())) return int(v);
    } else if (entry.is_number_integer()) {
        auto v = entry.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
    }
    return std::nullopt;
}

// Renames to the first free name of "<file>.corrupt", "<file>.corrupt.1", ...: nothing kept
// aside earlier is replaced.
std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& ec) {
    std::filesystem::path target = file;
    target += ".corrupt";
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target)); ++n) {
        target = file;
        target += ".corrupt." + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    return target;
}

}  // namespace

std::optional<SettingsValues> parseSettings(std::string_view text, std::vector<std::string>& dropped) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, entry] : doc.items()) {
        if (std::optional<Values::mapped_type> value = toValue(entry)) values[key] = *value;
        else dropped.push_back(key);
    }
    return values;
}

FileSettings::FileSettings(std::filesystem::path file, Durability durability)
    : file_(std::move(file)), durability_(durability) {
    load();
}

void FileSettings::load() {
    FileRead read = readRegularFile(file_, kMaxFileSize);
    switch (read.status) {
    case FileRead::Status::Missing:
        return;  // no file yet: a first start
    case FileRead::Status::NotRegular:
    case FileRead::Status::Unreadable:
        detached_ = true;
        logLine(read.error + "; running on defaults, the file is left as it is and not written");
        return;
    case FileRead::Status::TooLarge:
        break;
    case FileRead::Status::Read: {
        std::vector<std::string> dropped;
        if (std::optional<Values> values = parseSettings(read.contents, dropped)) {
            values_ = std::move(*values);
            for (const std::string& key : dropped)
                logLine(file_.string() + ": " + quotedShort(key) + " is not a bool, int or float; dropped");
            return;
        }
        read.error = file_.string() + " is corrupt: not a JSON object";
        break;
    }
    }
    std::error_code ec;
    std::filesystem::path target = moveAside(file_, ec);
    if (ec) logLine(read.error + "; could not move it aside (" + ec.message() + "); starting from defaults");
    else logLine(read.error + "; moved to " + target.string() + "; starting from defaults");
}

void FileSettings::flush() {
    if (detached_) return;
    if (std::optional<std::string> error = writeFileAtomically(file_, serialize(values_), durability_))
        logLine("flush failed: " + *error);
}

}  // namespace engine
