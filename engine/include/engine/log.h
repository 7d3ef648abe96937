#pragma once

#include <string_view>

namespace engine {

// How much a log line matters outside the development of the game.
enum class LogLevel {
    Routine,  // the game's and the engine's diagnostics
    Warning,  // what the player or whoever installed the game must know: a file missing from the
              // pack or unreadable, the settings file moved aside or not written
};

// Platform log: a tag and free text, routed by the director to the host's sink.
void log(std::string_view tag, std::string_view text);

}  // namespace engine
