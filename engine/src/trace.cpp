/*
 * Looks up trace fields by name and hands events to the director's sink; without a sink they are
 * dropped.
 */
#include "engine/trace.h"

#include "engine/director.h"

namespace engine {

const TraceValue* TraceFields::find(std::string_view name) const {
    // An omitted field counts as absent.
    for (const TraceField& field : *this)
        if (field.name == name && field.value.kind() != TraceValue::Kind::Omitted) return &field.value;
    return nullptr;
}

void trace(std::string_view ev, TraceFields fields) {
    if (TraceSink* sink = Director::instance().traceSink()) sink->record(ev, fields);
}

}  // namespace engine
