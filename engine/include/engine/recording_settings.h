#pragma once

#include <string>

#include "engine/settings.h"
#include "engine/trace.h"

namespace engine {

// Passes everything to another store and records into a trace each write, as "setting"
// {key, type ("bool", "int" or "float"), value}, and each flush, as "flush" {}. A float value
// is traced as the shortest decimal that reads back as the same float (0.91f as 0.91).
// Reads are not recorded. The event comes before the call, so whatever the inner store logs
// follows it.
class RecordingSettings final : public SettingsStore {
public:
    RecordingSettings(SettingsStore& inner, TraceSink& trace) : inner_(inner), trace_(trace) {}

    bool has(const std::string& key) const override { return inner_.has(key); }
    bool getBool(const std::string& key) const override { return inner_.getBool(key); }
    int getInt(const std::string& key) const override { return inner_.getInt(key); }
    float getFloat(const std::string& key) const override { return inner_.getFloat(key); }
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void flush() override;

private:
    void recordWrite(const std::string& key, const char* type, TraceValue value);

    SettingsStore& inner_;
    TraceSink& trace_;
};

}  // namespace engine
