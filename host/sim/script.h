#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One line of a simulator script.
struct Command {
    enum class Kind {
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Background,
        Foreground,
        GlReset,
        Java,
        Dump,
        Shot
    };

    Kind kind;
    int line = 0;
    double seconds = 0;  // wait, drag
    long frames = 0;     // frames
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string name;                // java method, shot file
    std::optional<std::string> arg;  // java argument
};

struct ScriptError {
    int line;
    std::string message;
};

// A day of game time: the most one `wait`, `frames` or `drag` may ask for.
inline constexpr double kMaxWaitSeconds = 86400;
inline constexpr long kMaxFrames = 86400L * 60;
// The longest script read.
inline constexpr std::size_t kMaxScriptSize = 64u << 20;

// Parses the whole script; the first malformed line is reported and nothing runs.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;
};

ParsedScript parseScript(std::istream& in);

// The text of a script: the file at `path` (a regular file), or standard input when there is
// none, at most kMaxScriptSize bytes either way. Nothing, and `error` naming what could not be
// read and why, otherwise.
std::optional<std::string> readScript(const std::optional<std::string>& path, std::string& error);

}  // namespace host
