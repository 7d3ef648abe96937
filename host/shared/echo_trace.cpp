/*
 * Writes an event as its name, a space and its fields in JSON, then hands it on unchanged.
 */
#include "echo_trace.h"

#include "engine/json_text.h"

namespace host {

void EchoTrace::record(std::string_view ev, engine::TraceFields fields) {
    if (out_) {
        line_.assign(ev);
        line_ += ' ';
        engine::appendJsonObject(line_, fields);
        line_ += '\n';
        *out_ << line_;
    }
    if (next_) next_->record(ev, fields);
}

}  // namespace host
