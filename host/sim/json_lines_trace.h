#pragma once

#include <ostream>

#include "engine/trace.h"

namespace host {

// Writes each event as one JSON object a line: {"t": seconds, "ev": name, fields...}.
class JsonLinesTrace : public engine::TraceSink {
public:
    explicit JsonLinesTrace(std::ostream& out) : out_(out) {}
    void record(std::string_view ev, nlohmann::ordered_json fields) override;

private:
    std::ostream& out_;
};

}  // namespace host
