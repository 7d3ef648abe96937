#include "engine/file_settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
        // JSON has no infinity or NaN: they would be written as null and dropped at the next load,
        // so they are left out here.
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) continue;
        // The entry takes on the type the variant holds, so a bool stays a bool and an int an int.
        std::visit([&entry = doc[key]](auto v) { entry = v; }, value);
    }
    return doc.dump(2) + "\n";
}

// The value a JSON entry holds, if it is one this store writes.
std::optional<Values::mapped_type> toValue(const Json& entry) {
    if (entry.is_boolean()) return entry.get<bool>();
    // A whole float is written with its point, as 2.0, so it comes back as a float and not as an
    // int.
    if (entry.is_number_float()) return entry.get<float>();
    // The parser stores integers without a minus sign as unsigned and negative ones as signed, so
    // each needs its own range check: 2147483647 is kept, 2147483648 is not.
    if (entry.is_number_unsigned()) {
        auto v = entry.get<std::uint64_t>();
        if (v <= std::uint64_t(std::numeric_limits<int>::max())) return int(v);
    } else if (entry.is_number_integer()) {
        auto v = entry.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
    }
    return std::nullopt;
}

// Whether `s` is one whole JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    auto at = [&](auto test) { return i < s.size() && test(s[i]); };
    auto digits = [&] {
        const std::size_t start = i;
        while (at([](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) ++i;
        return i > start;
    };
    if (at([](char c) { return c == '-'; })) ++i;
    if (at([](char c) { return c == '0'; })) ++i;
    else if (!digits()) return false;
    if (at([](char c) { return c == '.'; }) && (++i, !digits())) return false;
    if (at([](char c) { return c == 'e' || c == 'E'; })) {
        ++i;
        if (at([](char c) { return c == '+' || c == '-'; })) ++i;
        if (!digits()) return false;
    }
    return i == s.size();
}

// The JSON parser refuses a whole document for one number beyond the float's range; each such
// number becomes null here, outside strings and nowhere else, so that its entry alone is
// dropped and the document stays as valid or as invalid as it was.
std::string_view withHugeNumbersAsNull(std::string_view text, std::string& rewritten) {
    bool changed = false;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", i), text.size());
        const std::string token(text.substr(i, end - i));
        if (isJsonNumber(token) && std::isinf(std::strtof(token.c_str(), nullptr))) {
            rewritten.append(text.substr(copied, i - copied)).append("null");
            copied = end;
            changed = true;
        }
        i = end;
    }
    if (!changed) return text;
    rewritten.append(text.substr(copied));
    return rewritten;
}

// The copies a corrupt `file` left beside it, by number: "<file>.corrupt" is 0, "<file>.corrupt.N" is N.
std::map<long long, std::filesystem::path> corruptCopies(const std::filesystem::path& file) {
    std::map<long long, std::filesystem::path> copies;
    const std::string stem = file.filename().string() + ".corrupt";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (name.size() == stem.size()) {
            copies.emplace(0, it->path());
            continue;
        }
        const std::string number = name.substr(stem.size() + 1);
        if (name[stem.size()] != '.' || number.empty() || number.size() > 18 ||
            number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        copies.emplace(std::stoll(number), it->path());
    }
    return copies;
}

// Renames `file` to the copy numbered one past the newest, then removes all but the newest
// kKeptCorruptCopies: a child's progress stays findable without copies piling up.
std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& ec) {
    std::map<long long, std::filesystem::path> copies = corruptCopies(file);
    std::filesystem::path target = file;
    target += ".corrupt";
    if (!copies.empty()) target += "." + std::to_string(copies.rbegin()->first + 1);
    std::filesystem::rename(file, target, ec);
    if (ec) return target;
    copies.emplace(std::numeric_limits<long long>::max(), target);
    std::error_code ignored;
    while (copies.size() > std::size_t(FileSettings::kKeptCorruptCopies)) {
        std::filesystem::remove(copies.begin()->second, ignored);
        copies.erase(copies.begin());
    }
    return target;
}

}  // namespace

std::optional<SettingsValues> parseSettings(std::string_view text, std::vector<std::string>& dropped) {
    std::string rewritten;
    const Json doc = Json::parse(withHugeNumbersAsNull(text, rewritten), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, entry] : doc.items()) {
        if (std::optional<Values::mapped_type> value = toValue(entry)) values[key] = *value;
        else dropped.push_back(key);
    }
    return values;
}

FileSettings::FileSettings(std::filesystem::path file) : file_(std::move(file)), detached_(false) { load(); }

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
                logLine(file_.string() + ": " + quotedShort(key) +
                        " is not a bool, an int or a float in range; dropped");
            return;
        }
        read.error = file_.string() + " is corrupt: not a JSON object";
        break;
    }
    }
    std::error_code ec;
    std::filesystem::path target = moveAside(followLinks(file_), ec);
    if (ec) logLine(read.error + "; could not move it aside (" + ec.message() + "); starting from defaults");
    else logLine(read.error + "; moved to " + target.string() + "; starting from defaults");
}

void FileSettings::flush() {
    if (detached_) return;
    if (std::optional<std::string> error = writeFileAtomically(file_, serialize(values_)))
        logLine("flush failed: " + *error);
}

}  // namespace engine
