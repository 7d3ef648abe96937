/*
 * Stamps an event with the director's clock and writes the finished line in a single call.
 */
#include "json_lines_trace.h"

#include "engine/decimal.h"
#include "engine/director.h"
#include "engine/json_text.h"

namespace host {

void JsonLinesTrace::record(std::string_view ev, engine::TraceFields fields) {
    // The time always carries three decimals.
    char t[32];
    // The text's length comes from the returned end, not from a terminator: 1.5 s gives "1.500",
    // five characters.
    const char* end = engine::writeFixed(engine::Director::instance().time(), 3, t, t + sizeof t);
    line_.assign("{\"t\":");
    line_.append(t, std::size_t(end - t));
    line_ += ",\"ev\":";
    engine::appendJsonText(line_, ev);
    engine::appendJsonMembers(line_, fields);
    line_ += "}\n";
    out_.write(line_.data(), std::streamsize(line_.size()));
}

}  // namespace host
