/*
 * Sends log lines to the director, and quotes text for use in messages, escaped and cut to
 * kQuotedCharacters.
 */
#include "engine/log.h"

#include <cstdio>

#include "engine/director.h"

namespace engine {

void log(std::string_view tag, std::string_view text) { Director::instance().log(tag, text); }

namespace {

// A byte that starts a character of UTF-8 (or stands alone, when the text is not UTF-8).
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

void appendEscaped(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
        char hex[5];
        // A newline becomes \x0A, so quoted text cannot break a line.
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    } else {
        out += c;
    }
}

}  // namespace

std::string quotedShort(std::string_view text) {
    std::string out = "\"";
    std::size_t characters = 0;
    for (const char c : text) {
        // Continuation bytes do not raise the count, so a character is kept or cut whole. Counting
        // goes on past the limit because the suffix gives the total.
        if (startsCharacter(c)) ++characters;
        if (characters <= kQuotedCharacters) appendEscaped(out, c);
    }
    out += '"';
    if (characters > kQuotedCharacters)
        out +=
            " (the first " + std::to_string(kQuotedCharacters) + " of " + std::to_string(characters) + " characters)";
    return out;
}

}  // namespace engine
