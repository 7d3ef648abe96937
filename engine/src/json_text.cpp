#include "engine/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence that starts text[i] with a byte of 0x80 or more, or
// 0 if it is not one (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t utf8Sequence(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return i + k < text.size() ? std::uint8_t(text[i + k]) : 0; };
    const auto continuation = [](std::uint8_t b) { return b >= 0x80 && b <= 0xBF; };
    const std::uint8_t lead = at(0), second = at(1);
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else return 0;
    if (second < low || second > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!continuation(at(k))) return 0;
    return length;
}

// The escaped text between its quotes; false, with nothing written, if it is not UTF-8.
bool appendEscaped(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    std::size_t plain = 0;  // start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = std::uint8_t(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = utf8Sequence(text, i);
            if (length == 0) {
                out.resize(start);
                return false;
            }
            i += length;
            continue;
        }
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++i;
            continue;
        }
        out.append(text, plain, i - plain);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            out.append(escape, sizeof escape);
        }
        }
        plain = ++i;
    }
    out.append(text, plain, text.size() - plain);
    return true;
}

template <class Integer>
void appendInteger(std::string& out, Integer value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The JSON library's own shortest form, so that every number reads as it always has.
    char digits[64];
    out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
}

}  // namespace

void appendJsonText(std::string& out, std::string_view text) {
    out += '"';
    if (appendEscaped(out, text)) {
        out += '"';
        return;
    }
    // Not UTF-8, which only outside input can be: the library replaces what it cannot read.
    out.pop_back();
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendJsonValue(std::string& out, const TraceValue& value) {
    using Kind = TraceValue::Kind;
    switch (value.kind()) {
    case Kind::Omitted:
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += value.boolean() ? "true" : "false";
        break;
    case Kind::Signed:
        appendInteger(out, value.signedNumber());
        break;
    case Kind::Unsigned:
        appendInteger(out, value.unsignedNumber());
        break;
    case Kind::Number:
        appendNumber(out, value.number());
        break;
    case Kind::Text:
        appendJsonText(out, value.text());
        break;
    case Kind::Json:
        out += value.text();
        break;
    }
}

void appendJsonMembers(std::string& out, TraceFields fields) {
    for (const TraceField& field : fields) {
        if (field.value.kind() == TraceValue::Kind::Omitted) continue;
        out += ',';
        appendJsonText(out, field.name);
        out += ':';
        appendJsonValue(out, field.value);
    }
}

void appendJsonObject(std::string& out, TraceFields fields) {
    const std::size_t open = out.size();
    appendJsonMembers(out, fields);
    // The first member's comma opens the object.
    if (out.size() > open) out[open] = '{';
    else out += '{';
    out += '}';
}

}  // namespace engine
