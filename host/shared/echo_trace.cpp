/*
 * Prints a trace event as text, then forwards it.
 */
#include "echo_trace.h"

namespace host {

void EchoTrace::record(std::string_view ev, nlohmann::ordered_json fields) {
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    if (out_)
        *out_ << ev << ' ' << fields.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Comes last because it moves the fields away.
    if (next_) next_->record(ev, std::move(fields));
}

}  // namespace host
