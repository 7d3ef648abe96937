#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One field's value as the trace shows it. It views what it was made from, so it lives no
// longer than the event it belongs to: building an event allocates nothing.
class TraceValue {
public:
    enum class Kind : std::uint8_t { Omitted, Null, Bool, Signed, Unsigned, Number, Text, Json };

    TraceValue(std::nullptr_t) : kind_(Kind::Null) {}
    TraceValue(bool value) : kind_(Kind::Bool), bool_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) TraceValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    TraceValue(double value) : kind_(Kind::Number), number_(value) {}
    // A null pointer is a null value.
    TraceValue(const char* text) : kind_(text ? Kind::Text : Kind::Null), text_(text ? text : "") {}
    TraceValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TraceValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

    // JSON text written already (a whole subtree of nodes), shown as it is.
    static TraceValue json(std::string_view written) {
        TraceValue v(written);
        v.kind_ = Kind::Json;
        return v;
    }
    // A field left out of the event, for one that only some events carry.
    static TraceValue omitted() {
        TraceValue v(nullptr);
        v.kind_ = Kind::Omitted;
        return v;
    }

    Kind kind() const { return kind_; }
    bool boolean() const { return bool_; }
    std::int64_t signedNumber() const { return signed_; }
    std::uint64_t unsignedNumber() const { return unsigned_; }
    double number() const { return number_; }
    // Of a text, or of JSON written already.
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    union {
        bool bool_;
        std::int64_t signed_;
        std::uint64_t unsigned_;
        double number_;
    };
    std::string_view text_;
};

struct TraceField {
    std::string_view name;
    TraceValue value;
};

// The fields of one event in the order they are shown; a view, valid during the call that
// passes it. Omitted fields are kept here and skipped by whoever writes the event.
class TraceFields {
public:
    TraceFields() = default;
    TraceFields(std::initializer_list<TraceField> fields) : fields_(fields.begin(), fields.size()) {}
    explicit TraceFields(std::span<const TraceField> fields) : fields_(fields) {}

    const TraceField* begin() const { return fields_.data(); }
    const TraceField* end() const { return fields_.data() + fields_.size(); }
    // The value of the first field of that name that is not omitted; null if there is none.
    const TraceValue* find(std::string_view name) const;

private:
    std::span<const TraceField> fields_;
};

// Receives what the headless backends see happen: one named event with its fields.
// The host decides where it goes (the simulator writes JSON lines).
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void record(std::string_view ev, TraceFields fields) = 0;
};

// Records an event in the host's trace, if it keeps one.
void trace(std::string_view ev, TraceFields fields = {});

}  // namespace engine
