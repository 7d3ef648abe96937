#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much a log line matters outside the development of the game.
enum class LogLevel {
    Routine,  // the game's and the engine's diagnostics
    Warning,  // what the player or whoever installed the game must know: a file missing from the
              // pack or unreadable, the settings file moved aside or not written, a call into the
              // platform that failed
};

// Platform log: a tag and free text, routed by the director to the host's sink.
void log(std::string_view tag, std::string_view text);

// How much of an outside text a log line quotes.
constexpr std::size_t kQuotedCharacters = 200;

// Outside text (a native's argument, a script's word, a name read from a file) as a log line
// quotes it: in double quotes, with quotes, backslashes and control characters escaped, and cut
// after kQuotedCharacters characters, saying how many there were. Whatever a caller sends, the
// line stays one short line.
std::string quotedShort(std::string_view text);

}  // namespace engine
