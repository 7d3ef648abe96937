#pragma once

#include <ostream>
#include <string>

#include "engine/trace.h"

namespace host {

// Writes each event as one JSON object a line: {"t": seconds, "ev": name, fields...}. The line
// is built in a buffer that is kept, so that an event allocates nothing once it has grown.
class JsonLinesTrace : public engine::TraceSink {
public:
    explicit JsonLinesTrace(std::ostream& out) : out_(out) {}
    void record(std::string_view ev, engine::TraceFields fields) override;

private:
    std::ostream& out_;
    std::string line_;
};

}  // namespace host
