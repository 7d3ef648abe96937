#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/director.h"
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

    void record(std::string_view ev, nlohmann::ordered_json fields) override {
        nlohmann::ordered_json line = {{"ev", ev}};
        line.update(fields);
        lines.push_back(line.dump());
    }

    std::vector<std::string> lines;
};

// An expected line written readably, in the form TraceCapture keeps.
inline std::string line(std::string_view json) { return nlohmann::ordered_json::parse(json).dump(); }
