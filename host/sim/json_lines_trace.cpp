#include "json_lines_trace.h"

#include <charconv>
#include <string_view>

#include "engine/director.h"

namespace host {

void JsonLinesTrace::record(std::string_view ev, nlohmann::ordered_json fields) {
    // The time is written by hand so that it always carries three decimals (to_chars: the
    // digits of printf's "%.3f" without its cost).
    char t[32];
    const auto end = std::to_chars(t, t + sizeof t, engine::Director::instance().time(), std::chars_format::fixed, 3).ptr;
    out_ << "{\"t\":" << std::string_view(t, std::size_t(end - t)) << ",\"ev\":" << nlohmann::ordered_json(ev).dump();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        out_ << ',' << nlohmann::ordered_json(it.key()).dump() << ':'
             << it.value().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    out_ << "}\n";
}

}  // namespace host
