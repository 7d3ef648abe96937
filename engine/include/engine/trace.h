#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Receives what the headless backends see happen: one named event with its fields.
// The host decides where it goes (the simulator writes JSON lines).
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void record(std::string_view ev, nlohmann::ordered_json fields) = 0;
};

// Records an event in the host's trace, if it keeps one.
void trace(std::string_view ev, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

}  // namespace engine
