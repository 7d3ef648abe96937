#pragma once

#include <string>
#include <string_view>

#include "engine/trace.h"

namespace engine {

// Compact JSON as the trace writes it, appended to `out` (which, reused, stops allocating once
// it has grown to the longest event). Texts keep their UTF-8 as it is and escape only what
// JSON must (quote, backslash, control characters); bytes that are not UTF-8 become U+FFFD.
// Numbers take the shortest form that reads back as the same double, with a decimal point
// or an exponent (1.0, 0.3, 1e-07); a number that is not finite is null.
void appendJsonText(std::string& out, std::string_view text);
void appendJsonValue(std::string& out, const TraceValue& value);
// `,"name":value` for each field that is not omitted: the rest of an object already begun.
void appendJsonMembers(std::string& out, TraceFields fields);
// `{"name":value,...}`: the fields as an object of their own.
void appendJsonObject(std::string& out, TraceFields fields);

}  // namespace engine
