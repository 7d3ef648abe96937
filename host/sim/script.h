#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One line of a simulator script.
struct Command {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Back, Background, Foreground, GlReset, Java, Dump, Shot };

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

// Parses the whole script; the first malformed line is reported and nothing runs.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;
};

ParsedScript parseScript(std::istream& in);

}  // namespace host
