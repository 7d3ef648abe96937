/*
 * Builds each JSON line piece by piece, with the director's time in front of the event's own
 * fields.
 */
#include "json_lines_trace.h"

#include <string_view>

#include "engine/decimal.h"
#include "engine/director.h"

namespace host {

void JsonLinesTrace::record(std::string_view ev, nlohmann::ordered_json fields) {
    // The time always carries three decimals.
    char t[32];
    // The text is taken by its length, from t to the returned end, and needs no closing zero.
    const char* end = engine::writeFixed(engine::Director::instance().time(), 3, t, t + sizeof t);
    out_ << "{\"t\":" << std::string_view(t, std::size_t(end - t)) << ",\"ev\":" << nlohmann::ordered_json(ev).dump();
    // Fields keep the order in which they were added; without any, the line has just t and ev.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw and leave
        // half a line.
        out_ << ',' << nlohmann::ordered_json(it.key()).dump() << ':'
             << it.value().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    out_ << "}\n";
}

}  // namespace host
