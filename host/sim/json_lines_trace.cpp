#include "json_lines_trace.h"

#include <cstdio>

#include "engine/director.h"

namespace host {

void JsonLinesTrace::record(std::string_view ev, nlohmann::ordered_json fields) {
    // The time is written by hand so that it always carries three decimals.
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", engine::Director::instance().time());
    out_ << "{\"t\":" << t << ",\"ev\":" << nlohmann::ordered_json(ev).dump();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        out_ << ',' << nlohmann::ordered_json(it.key()).dump() << ':'
             << it.value().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    out_ << "}\n";
}

}  // namespace host
