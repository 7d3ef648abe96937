#pragma once

#include <ostream>
#include <string>

#include "engine/trace.h"

namespace host {

// Prints each event as one line, if it has a stream to print on, and passes it on to another
// sink, if there is one.
class EchoTrace : public engine::TraceSink {
public:
    EchoTrace(std::ostream* out, engine::TraceSink* next) : out_(out), next_(next) {}
    void record(std::string_view ev, engine::TraceFields fields) override;

private:
    std::ostream* out_;
    engine::TraceSink* next_;
    std::string line_;
};

}  // namespace host
