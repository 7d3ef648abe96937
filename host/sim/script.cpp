/*
 * Turns script text into a list of commands. readScript fetches the whole text from a file or
 * standard input within a size limit; parseScript cuts it into lines, drops comments and blanks,
 * and has parseLine check each line against the syntax table. Errors travel as text, not
 * exceptions, and parsing stops at the first, with the commands before it still in the result.
 */
#include "script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <unordered_map>

#include <unistd.h>

#include "engine/decimal.h"
#include "engine/file_io.h"
#include "engine/log.h"

namespace host {

namespace {

using Kind = Command::Kind;

struct Syntax {
    Kind kind;
    // Negative marks a command that takes a word and the optional rest of the line instead of
    // numbers.
    int numbers;  // how many numeric arguments follow the command word
};

const std::unordered_map<std::string, Syntax>& syntaxTable() {
    static const std::unordered_map<std::string, Syntax> table = {
        {"wait", {Kind::Wait, 1}},
        {"frames", {Kind::Frames, 1}},
        {"down", {Kind::Down, 2}},
        {"move", {Kind::Move, 2}},
        {"up", {Kind::Up, 2}},
        {"tap", {Kind::Tap, 2}},
        {"drag", {Kind::Drag, 5}},
        {"back", {Kind::Back, 0}},
        {"background", {Kind::Background, 0}},
        {"foreground", {Kind::Foreground, 0}},
        {"glreset", {Kind::GlReset, 0}},
        {"dump", {Kind::Dump, 0}},
        {"java", {Kind::Java, -1}},
        {"shot", {Kind::Shot, -1}},
    };
    return table;
}

// Finite only: "nan" and "inf" read as doubles but stand for no point and no time.
bool toNumber(const std::string& word, double& out) {
    // The output is written only on success.
    const std::optional<double> number = engine::parseDouble(word);
    if (!number || !std::isfinite(*number)) return false;
    out = *number;
    return true;
}

// A number the command can hold: points are floats, times become whole frames (a long).
bool representable(Kind kind, int index, double v) {
    constexpr double kMostFrames = double(std::numeric_limits<long>::max() / 2);
    constexpr double kFarthest = double(std::numeric_limits<float>::max());
    if (kind == Kind::Frames) return std::fabs(v) <= kMostFrames;
    // Seconds are measured in frames, 60 each. A drag's fifth number is its duration; the first
    // four are coordinates.
    if (kind == Kind::Wait || (kind == Kind::Drag && index == 4)) return std::fabs(v) * 60 <= kMostFrames;
    return std::fabs(v) <= kFarthest;
}

std::string expects(const std::string& word, int numbers) {
    return "'" + word + "' expects " + std::to_string(numbers) + (numbers == 1 ? " number" : " numbers");
}

std::string trim(const std::string& s) {
    // The carriage return is trimmed too, so lines ending in CR LF parse alike.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Returns the error text, or nothing on success; the command may be partly filled when it fails.
std::optional<std::string> parseLine(const std::string& text, Command& cmd) {
    std::istringstream words(text);
    std::string word;
    words >> word;
    const auto& table = syntaxTable();
    auto it = table.find(word);
    if (it == table.end()) return "unknown command " + engine::quotedShort(word);
    cmd.kind = it->second.kind;

    if (it->second.numbers < 0) {
        std::string first;
        if (!(words >> first)) return "'" + word + "' needs an argument";
        cmd.name = first;
        std::string rest;
        std::getline(words, rest);
        // For shot the rest joins the name after one space, so a name may hold spaces; for java it
        // becomes the single argument, so "java f a b" passes "a b".
        rest = trim(rest);
        if (cmd.kind == Kind::Shot && !rest.empty()) cmd.name += " " + rest;
        if (cmd.kind == Kind::Java && !rest.empty()) cmd.arg = rest;
        return std::nullopt;
    }

    // Room for drag, which takes the most numbers; a command with more would need a larger array.
    double v[5] = {};
    const int numbers = it->second.numbers;
    for (int i = 0; i < numbers; ++i) {
        std::string n;
        // A missing, unreadable or too large number gives the same message: "tap 5" answers that
        // tap expects 2 numbers.
        if (!(words >> n) || !toNumber(n, v[i]) || !representable(cmd.kind, i, v[i])) return expects(word, numbers);
    }
    std::string extra;
    if (words >> extra) return "unexpected " + engine::quotedShort(extra) + " after '" + word + "'";

    switch (cmd.kind) {
    case Kind::Wait:
        if (!(v[0] >= 0 && v[0] <= kMaxWaitSeconds)) return "wait needs a duration from 0 to 86400 seconds";
        cmd.seconds = v[0];
        break;
    case Kind::Frames:
        // The range is tested before the cast to long below; 2.5 fails because its floor is 2.
        if (!(v[0] >= 0 && v[0] <= double(kMaxFrames)) || v[0] != std::floor(v[0]))
            return "frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
        cmd.frames = long(v[0]);
        break;
    case Kind::Drag:
        if (!(v[4] >= 0 && v[4] <= kMaxWaitSeconds)) return "drag needs a duration from 0 to 86400 seconds";
        cmd.x1 = float(v[0]);
        cmd.y1 = float(v[1]);
        cmd.x2 = float(v[2]);
        cmd.y2 = float(v[3]);
        cmd.seconds = v[4];
        break;
    default:
        // Commands without numbers land here too and get 0, 0 from the zeroed array.
        cmd.x1 = float(v[0]);
        cmd.y1 = float(v[1]);
        break;
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(std::istream& in) {
    ParsedScript out;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in an error matches the script as
        // written.
        ++line;
        // Cuts at the first #, even inside a name or argument: "shot a#1" is read as "shot a".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        const std::string text = trim(raw);
        if (text.empty()) continue;
        Command cmd{};
        cmd.line = line;
        if (auto err = parseLine(text, cmd)) {
            out.error = ScriptError{line, *err};
            return out;
        }
        out.commands.push_back(std::move(cmd));
    }
    return out;
}

std::optional<std::string> readScript(const std::optional<std::string>& path, std::string& error) {
    if (path) {
        engine::FileRead file = engine::readRegularFile(*path, kMaxScriptSize);
        if (file.status == engine::FileRead::Status::Read) return std::move(file.contents);
        error =
            file.status == engine::FileRead::Status::Missing ? "cannot read " + *path + ": no such file" : file.error;
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0) return text;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            error = std::string("cannot read standard input: ") + std::strerror(errno);
            return std::nullopt;
        }
        text.append(buffer, std::size_t(n));
        // Checked after each chunk, so endless input is refused at most 4096 bytes over the limit;
        // a text of exactly the limit passes.
        if (text.size() > kMaxScriptSize) {
            error = "standard input is larger than " + std::to_string(kMaxScriptSize) + " bytes";
            return std::nullopt;
        }
    }
}

}  // namespace host
