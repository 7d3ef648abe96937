#pragma once

#include <string>

namespace engine {

// Persistent key-value store. Absent keys read false / 0 / 0.0.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Whether a value of any type is stored under `key`: tells an absent key from a 0.
    virtual bool has(const std::string& key) const = 0;
    virtual bool getBool(const std::string& key) const = 0;
    virtual int getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void flush() = 0;
};

}  // namespace engine
