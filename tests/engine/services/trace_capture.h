#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/json_text.h"
#include "engine/trace.h"

// Keeps every event as one compact JSON line with "ev" first. While it lives, the director's
// own events (log lines) land here too, in order with the others.
class TraceCapture final : public engine::TraceSink {
public:
    TraceCapture() {
        engine::Services services;
        services.trace = this;
        engine::Director::instance().setServices(std::move(services));
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() override { engine::Director::instance().setServices({}); }

    void record(std::string_view ev, engine::TraceFields fields) override {
        std::string line = "{\"ev\":";
        engine::appendJsonText(line, ev);
        engine::appendJsonMembers(line, fields);
        lines.push_back(line + "}");
    }

    std::vector<std::string> lines;
};

// An expected line written readably, in the form TraceCapture keeps.
inline std::string line(std::string_view json) { return nlohmann::ordered_json::parse(json).dump(); }
