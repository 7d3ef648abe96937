/*
 * Writes bool, int and float settings to the trace before passing them to inner_, and does the
 * same for flushes, so the trace keeps their order.
 */
#include "engine/recording_settings.h"

#include "engine/decimal.h"

namespace engine {

namespace {

// The double nearest to the float's shortest decimal, so the trace shows 0.91 and not
// 0.9100000262260437.
double traced(float value) { return parseDouble(shortestDecimal(value)).value_or(0.0); }

}  // namespace

void RecordingSettings::recordWrite(const std::string& key, const char* type, TraceValue value) {
    trace_.record("setting", {{"key", key}, {"type", type}, {"value", value}});
}

void RecordingSettings::setBool(const std::string& key, bool value) {
    recordWrite(key, "bool", value);
    inner_.setBool(key, value);
}

void RecordingSettings::setInt(const std::string& key, int value) {
    recordWrite(key, "int", value);
    inner_.setInt(key, value);
}

void RecordingSettings::setFloat(const std::string& key, float value) {
    // Only the trace gets the tidied double; the inner settings receive the float unchanged.
    recordWrite(key, "float", traced(value));
    inner_.setFloat(key, value);
}

void RecordingSettings::flush() {
    // An empty record marks where the flush fell among the writes.
    trace_.record("flush", {});
    inner_.flush();
}

}  // namespace engine
