#include "engine/file_settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/file_io.h"

namespace engine {

namespace {

// Floats as float, so a value is written as its own shortest text and read back with strtof:
// no trip through double can round it differently.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

using Values = std::map<std::string, std::variant<bool, int, float>, std::less<>>;

void logLine(const std::string& text) { Director::instance().log("Settings", text); }

std::string serialize(const Values& values) {
    Json doc = Json::object();
    for (const auto& [key, value] : values) {
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) continue;
        std::visit([&doc, &key](auto v) { doc[key] = v; }, value);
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
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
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

FileSettings::FileSettings(std::filesystem::path file, Durability durability)
    : file_(std::move(file)), durability_(durability) {
    load();
}

void FileSettings::load() {
    std::string problem;
    std::optional<std::string> text = readWholeFile(file_, problem);
    if (!text && problem.empty()) return;  // no file yet: a first start
    if (text) {
        try {
            Json doc = Json::parse(*text);
            if (!doc.is_object()) throw std::runtime_error("not a JSON object");
            for (const auto& [key, entry] : doc.items()) {
                std::optional<Value> value = toValue(entry);
                if (!value) throw std::runtime_error("\"" + key + "\" is not a bool, int or float");
                values_[key] = *value;
            }
            return;
        } catch (const std::exception& e) {
            values_.clear();
            problem = file_.string() + " is corrupt: " + e.what();
        }
    }
    std::error_code ec;
    std::filesystem::path target = moveAside(file_, ec);
    if (ec)
        logLine(problem + "; could not move it aside (" + ec.message() +
                "); starting from defaults");
    else
        logLine(problem + "; moved to " + target.string() + "; starting from defaults");
}

void FileSettings::flush() {
    if (std::optional<std::string> error = writeFileAtomically(file_, serialize(values_), durability_))
        logLine("flush failed: " + *error);
}

}  // namespace engine
