/*
 * Turns manifest text into a flat list of picture entries, one per output file. Lines are split
 * into words, repeat blocks are expanded by text substitution, and each picture line yields one
 * entry, or one per frame for a numbered series. Parameters stay as strings in the entry and are
 * parsed when a caller asks for a number, colour or point. Errors are thrown as ManifestError, and
 * those tied to a line carry the manifest's name and line number. Several manifests share one
 * palette, which is gathered before any picture is read.
 */
#include "manifest.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pictures {
namespace {

// One word of a line with its quote marks removed. quoted is set if any part of the word was in
// quotes, and parse_value then takes the value literally.
struct Token {
    std::string text;
    bool quoted = false;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ManifestError(where + ": " + what); }

// Quoted and bare pieces that touch form one word: label="Big dog" becomes the text label=Big dog
// with quoted set. Inside quotes there is no escape, so a value cannot contain a quote mark. An
// empty pair of quotes still counts as a word.
std::vector<Token> tokenize(const std::string& line, const std::string& where) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Without this check, trailing blanks would add an empty word.
        if (i >= line.size()) break;
        Token token;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string::npos) fail(where, "unclosed quote");
                token.text += line.substr(i + 1, close - i - 1);
                token.quoted = true;
                i = close + 1;
            } else {
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The whole text must be a number: "12px", "" and values too large for an int all give false. out
// may already hold 12 in the first case, so use it only on true.
bool parse_int(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parse_double(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Six significant digits, so a third becomes 0.333333. The number goes back to text because entry
// parameters are strings; PictureEntry::number parses it again.
std::string format_number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Keeps empty parts, so n separators always give n + 1 parts: "a||b" gives three, and an empty
// text gives one empty part. Callers rely on this to reject missing pieces.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        // At the last part `at` is npos, and substr cuts the oversized length down to the end of
        // the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // expanded again. `from` must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A value as written, resolvable for any frame of the entry.
struct Value {
    bool literal = false;
    std::vector<std::string> items;  // one item, or one per frame
    bool ramp = false;
    // Used only when ramp is set; items is then empty.
    double from = 0, to = 0;

    std::string at(int index, int count) const {
        // Both ends are reached: 0..10 over 5 frames gives 0, 2.5, 5, 7.5 and 10. A single frame
        // takes the start, which also avoids dividing by zero.
        if (ramp) return format_number(count > 1 ? from + (to - from) * index / (count - 1) : from);
        return items.size() == 1 ? items[0] : items[static_cast<std::size_t>(index)];
    }
};

// The order of the cases matters: a quoted value is literal, so "..", '|' and '@' mean nothing in
// it; a bare value with ".." must be a ramp of two numbers; the rest is a list split at '|'.
Value parse_value(const Token& token, int frame_count, const std::map<std::string, std::string>& palette,
                  const std::string& where) {
    Value value;
    if (token.quoted) {
        value.items = {token.text};
        return value;
    }
    if (const std::size_t dots = token.text.find(".."); dots != std::string::npos) {
        if (!parse_double(token.text.substr(0, dots), value.from) ||
            !parse_double(token.text.substr(dots + 2), value.to))
            fail(where, "bad ramp '" + token.text + "'");
        value.ramp = true;
        return value;
    }
    value.items = split(token.text, '|');
    // One item serves all frames; otherwise there must be one per frame, which lets Value::at
    // index the list without a check. A picture without frames counts as one frame and so takes no
    // list.
    if (value.items.size() > 1 && static_cast<int>(value.items.size()) != frame_count)
        fail(where, "'" + token.text + "' has " + std::to_string(value.items.size()) + " items for " +
                        std::to_string(frame_count) + " frames");
    for (std::string& item : value.items) {
        if (item.starts_with('@')) {
            const auto found = palette.find(item.substr(1));
            if (found == palette.end()) fail(where, "unknown colour '" + item + "'");
            // Replaced by the colour's text, not its parsed value. Each item is resolved by
            // itself, so @red|#ffffff works for two frames.
            item = found->second;
        }
    }
    return value;
}

std::string frame_file(const std::string& pattern, int frame) {
    return replace_all(pattern, "%d", std::to_string(frame));
}

void read_picture(const std::vector<Token>& tokens, const std::string& where,
                  const std::map<std::string, std::string>& palette, std::vector<PictureEntry>& out) {
    if (tokens.size() < 4) fail(where, "expected: picture \"FILE\" WxH SHAPE [key=value ...]");
    PictureEntry base;
    base.file = tokens[1].text;
    base.origin = where;
    const std::vector<std::string> size = split(tokens[2].text, 'x');
    // Exactly two parts are required, so 64x48 passes and 64x48x2 does not.
    if (size.size() != 2 || !parse_int(size[0], base.width) || !parse_int(size[1], base.height) || base.width <= 0 ||
        base.height <= 0)
        fail(where, "bad size '" + tokens[2].text + "'");
    // Not checked here; draw_all looks the shape up and uses the entry's origin in its message.
    base.shape = tokens[3].text;

    std::vector<int> frames;
    // Values wait here unparsed because frames= may stand after them on the line, and their
    // meaning depends on the number of frames.
    std::vector<std::pair<std::string, Token>> raw;
    for (std::size_t i = 4; i < tokens.size(); ++i) {
        const std::size_t eq = tokens[i].text.find('=');
        // The split is at the first '=', so a value may contain more of them; an '=' in front
        // means the key is empty.
        if (eq == std::string::npos || eq == 0) fail(where, "expected key=value, got '" + tokens[i].text + "'");
        const std::string key = tokens[i].text.substr(0, eq);
        Token value{tokens[i].text.substr(eq + 1), tokens[i].quoted};
        if (key == "frames") {
            try {
                frames = parse_frames(value.text);
            } catch (const ManifestError& e) {
                // parse_frames does not know the line, so its message is thrown again with the
                // position in front.
                fail(where, e.what());
            }
        } else {
            raw.emplace_back(key, std::move(value));
        }
    }

    const bool series = base.file.find("%d") != std::string::npos;
    // parse_frames never returns an empty list, so empty here means that frames= was not given.
    if (series && frames.empty()) fail(where, "a %d name needs frames=");
    if (!series && !frames.empty()) fail(where, "frames= needs a %d name");
    const int count = series ? static_cast<int>(frames.size()) : 1;

    std::vector<std::pair<std::string, Value>> values;
    for (const auto& [key, token] : raw) values.emplace_back(key, parse_value(token, count, palette, where));

    for (int index = 0; index < count; ++index) {
        PictureEntry entry = base;
        if (series) {
            // frame is the number put into the file name, while frame_index counts from 0:
            // frames=10,20,30 gives indices 0, 1 and 2, and ramps follow the index.
            entry.frame = frames[static_cast<std::size_t>(index)];
            entry.file = frame_file(base.file, entry.frame);
        }
        entry.frame_index = index;
        entry.frame_count = count;
        // A key given twice on the line keeps its last value.
        for (const auto& [key, value] : values) entry.params[key] = value.at(index, count);
        out.push_back(std::move(entry));
    }
}

}  // namespace

// Accepts #rrggbb and #rrggbbaa, with alpha 255 when it is left out. "#ff8000" gives red 1, green
// 128 / 255, blue 0 and alpha 1.
Rgba parse_colour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw ManifestError("bad colour '" + text + "'");
    unsigned channels[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9, reading two hex digits each time.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, channels[i], 16);
        // The pointer check catches a pair such as "1g", where parsing succeeds after a single
        // digit.
        if (ec != std::errc() || ptr != first + 2) throw ManifestError("bad colour '" + text + "'");
    }
    return {channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0, channels[3] / 255.0};
}

// Reads a comma-separated list of frames and ranges, with an optional step: "1-9/4,20" gives 1, 5,
// 9, 20. Order and duplicates are kept. An empty item is an error, so the result has at least one
// frame.
std::vector<int> parse_frames(const std::string& text) {
    std::vector<int> frames;
    for (const std::string& item : split(text, ',')) {
        std::string range = item;
        int step = 1;
        if (const std::size_t slash = item.find('/'); slash != std::string::npos) {
            range = item.substr(0, slash);
            if (!parse_int(item.substr(slash + 1), step) || step <= 0)
                throw ManifestError("bad frame step in '" + item + "'");
        }
        // The search starts at the second character so that a leading minus stays with its number:
        // "-3-2" runs from -3 to 2.
        const std::size_t dash = range.find('-', 1);
        int first = 0, last = 0;
        if (dash == std::string::npos) {
            if (!parse_int(range, first)) throw ManifestError("bad frame '" + item + "'");
            last = first;
        } else if (!parse_int(range.substr(0, dash), first) || !parse_int(range.substr(dash + 1), last) ||
                   last < first) {
            throw ManifestError("bad frame range '" + item + "'");
        }
        for (int f = first; f <= last; f += step) frames.push_back(f);
    }
    return frames;
}

std::string PictureEntry::text(const std::string& key, const std::string& fallback) const {
    const auto found = params.find(key);
    return found == params.end() ? fallback : found->second;
}

// The fallback covers only a missing key; a value that is present but malformed throws, so a
// typing error does not quietly turn into the default.
double PictureEntry::number(const std::string& key, double fallback) const {
    const auto found = params.find(key);
    if (found == params.end()) return fallback;
    double v = 0;
    if (!parse_double(found->second, v)) throw ManifestError(origin + ": " + key + " is not a number");
    return v;
}

Rgba PictureEntry::colour(const std::string& key, Rgba fallback) const {
    const auto found = params.find(key);
    if (found == params.end()) return fallback;
    try {
        return parse_colour(found->second);
    } catch (const ManifestError& e) {
        throw ManifestError(origin + ": " + key + ": " + e.what());
    }
}

std::pair<double, double> PictureEntry::point(const std::string& key, std::pair<double, double> fallback) const {
    const auto found = params.find(key);
    if (found == params.end()) return fallback;
    const std::vector<std::string> parts = split(found->second, ',');
    std::pair<double, double> p;
    if (parts.size() != 2 || !parse_double(parts[0], p.first) || !parse_double(parts[1], p.second))
        throw ManifestError(origin + ": " + key + " is not x,y");
    return p;
}

// Adds this manifest's colours to `palette` as it goes, and a picture line can use whatever the
// palette holds by then. Lines outside a repeat are handled at once; those inside are stored and
// handled at its end.
std::vector<PictureEntry> read_manifest(std::istream& in, const std::string& source,
                                        std::map<std::string, std::string>& palette) {
    std::vector<PictureEntry> out;
    std::string repeat_var;
    std::vector<std::string> repeat_values;
    std::vector<std::pair<int, std::string>> repeat_body;
    bool in_repeat = false;

    auto handle = [&](const std::string& line, int number) {
        // For a repeated line, number is that of the line in the manifest, not of the expansion.
        const std::string where = source + ":" + std::to_string(number);
        const std::vector<Token> tokens = tokenize(line, where);
        if (tokens.empty()) return;
        const std::string& word = tokens[0].text;
        if (word == "colour") {
            if (tokens.size() != 3) fail(where, "expected: colour NAME #rrggbb[aa]");
            try {
                // Parsed only to reject a bad colour at its definition; the palette keeps the
                // text.
                parse_colour(tokens[2].text);
            } catch (const ManifestError& e) {
                fail(where, e.what());
            }
            palette[tokens[1].text] = tokens[2].text;
        } else if (word == "picture") {
            read_picture(tokens, where, palette, out);
        } else {
            fail(where, "unknown line '" + word + "'");
        }
    };

    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // '#' starts a comment only as the first visible character, since colours later in a line
        // begin with it too.
        if (first == std::string::npos || line[first] == '#') continue;
        const std::vector<Token> tokens = tokenize(line, source + ":" + std::to_string(number));
        if (tokens[0].text == "repeat") {
            if (in_repeat) fail(source + ":" + std::to_string(number), "repeat inside repeat");
            if (tokens.size() < 3) fail(source + ":" + std::to_string(number), "expected: repeat VAR v1 v2 ...");
            in_repeat = true;
            // The body refers to the variable as ${VAR}, and the substitution works inside words
            // and quotes alike.
            repeat_var = "${" + tokens[1].text + "}";
            repeat_values.clear();
            // Quotes around a value are gone by now, and the expanded line is split into words
            // again, so a value with spaces needs quotes where the body uses it.
            for (std::size_t i = 2; i < tokens.size(); ++i) repeat_values.push_back(tokens[i].text);
            repeat_body.clear();
        } else if (tokens[0].text == "end") {
            if (!in_repeat) fail(source + ":" + std::to_string(number), "end without repeat");
            in_repeat = false;
            // The whole body runs for one value before the next: two values and three lines give
            // six handled lines, the first three with the first value.
            for (const std::string& v : repeat_values)
                for (const auto& [n, body] : repeat_body) handle(replace_all(body, repeat_var, v), n);
        } else if (in_repeat) {
            repeat_body.emplace_back(number, line);
        } else {
            handle(line, number);
        }
    }
    // Without this, a forgotten end would silently drop the stored lines.
    if (in_repeat) fail(source, "repeat without end");
    return out;
}

std::vector<PictureEntry> read_manifest_files(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::string>> texts;  // name, contents
    for (const std::string& path : paths) {
        std::ifstream in(path);
        if (!in) throw ManifestError(path + ": cannot open");
        // Messages use the name after the last slash; with no slash, npos + 1 wraps to 0 and the
        // whole path is kept.
        texts.emplace_back(path.substr(path.find_last_of('/') + 1),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // Colours first, so that any manifest may use the colours of any other.
    std::map<std::string, std::string> palette;
    for (const auto& [name, text] : texts) {
        std::istringstream in(text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::vector<Token> tokens = tokenize(line, name + ":" + std::to_string(number));
            // A colour line with the wrong number of words is passed over here and reported by
            // read_manifest in the second pass.
            if (tokens.size() == 3 && tokens[0].text == "colour") {
                const auto [it, fresh] = palette.emplace(tokens[1].text, tokens[2].text);
                // Repeating a colour with the same text is allowed, so manifests may each state
                // it; a different text would make the result depend on their order.
                if (!fresh && it->second != tokens[2].text)
                    fail(name + ":" + std::to_string(number), "colour '" + tokens[1].text + "' defined twice");
            }
        }
    }
    std::vector<PictureEntry> all;
    std::map<std::string, std::string> seen;
    for (const auto& [name, text] : texts) {
        std::istringstream in(text);
        for (PictureEntry& entry : read_manifest(in, name, palette)) {
            // File names must be unique across all manifests, because draw_all writes the pictures
            // in parallel and two entries would compete for one file. The name is copied into the
            // map before the entry is moved away.
            const auto [it, fresh] = seen.emplace(entry.file, entry.origin);
            if (!fresh) throw ManifestError(entry.origin + ": \"" + entry.file + "\" already drawn at " + it->second);
            all.push_back(std::move(entry));
        }
    }
    return all;
}

}  // namespace pictures
