#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/settings.h"

namespace engine {

// A SettingsStore held in memory and saved to one file on flush().
//
// The file is a JSON object mapping each key to its value: true/false for a bool, an integer
// for an int, a number with a fraction or an exponent for a float (the shortest text that
// reads back as the same float), e.g. {"count": 2, "flag": true, "ratio": 1.0}. Keys are
// written sorted.
//
// A key has the type of its last write; reading it as another type gives the default
// (false / 0 / 0.0), the same as an absent key. Non-finite floats, which JSON cannot hold,
// are kept in memory but not written.
//
// A missing file starts the store empty. An entry that is not a bool, an int in range or a
// float the store can hold (any number beyond the float's range, 1e39 as much as 1e999) is
// dropped alone, with a line logged under "Settings" naming its key; a number too small for
// a float (1e-400) reads as 0, and of a key given twice the last wins. A regular file that is
// not such an object (or is larger than kMaxFileSize) is moved aside to "<file>.corrupt" (the
// next one to "<file>.corrupt.N", N one past the highest there), one line is logged and the
// store starts empty; of those copies the kKeptCorruptCopies newest stay, older ones are
// removed. Anything else is never moved nor written: a file that cannot be read (permissions,
// an I/O error) or a path that is not a regular file (a directory, a device such as
// /dev/null, a FIFO) leaves the store empty and detached, one line logged, flush() doing
// nothing. A symbolic link is followed: what is read, moved aside and replaced is its target,
// in the target's folder, and the link stays. The file changes only on flush(), which
// replaces it atomically (writeFileAtomically); a failed flush is logged and the previous
// file stays.
class FileSettings final : public SettingsStore {
public:
    static constexpr std::size_t kMaxFileSize = 1u << 20;
    static constexpr int kKeptCorruptCopies = 3;

    // No file at all: the values live as long as the store and flush() writes nothing, for a
    // run whose settings would go with it anyway.
    FileSettings() = default;
    explicit FileSettings(std::filesystem::path file);

    bool has(const std::string& key) const override { return values_.count(key) != 0; }
    bool getBool(const std::string& key) const override { return get<bool>(key); }
    int getInt(const std::string& key) const override { return get<int>(key); }
    float getFloat(const std::string& key) const override { return get<float>(key); }
    void setBool(const std::string& key, bool value) override { values_[key] = value; }
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void flush() override;

private:
    using Value = std::variant<bool, int, float>;

    template <class T>
    T get(const std::string& key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool detached_ = true;  // no file, or one that is not ours to replace
};

using SettingsValues = std::map<std::string, std::variant<bool, int, float>, std::less<>>;

// The values of a settings file's text: nothing when it is not a JSON object; otherwise every
// entry FileSettings takes, the key of each other one added to `dropped`.
std::optional<SettingsValues> parseSettings(std::string_view text, std::vector<std::string>& dropped);

}  // namespace engine
