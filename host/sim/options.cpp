/*
 * Turns the words of a simulator command line into SimOptions. parseSimArguments builds a
 * short-lived CLI11 app, addSimOptions ties each option to a field of the caller's struct by
 * reference, and the parse then writes those fields or reports why it stopped. KEY=VALUE settings
 * pass through parseSettingOverride, which picks the type from how the value is spelled.
 */
#include "options.h"

#include <charconv>

#include "cli/arguments.h"
#include "cli/values.h"
#include "engine/decimal.h"

namespace host {

namespace {

// Succeeds only when the number fills the whole string. A valid prefix is still written to `out`:
// reading "1.5" as an int leaves 1 there and returns false, so the result decides, not `out`.
template <class T>
bool parseWhole(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

bool parseWhole(const std::string& s, float& out) {
    const std::optional<float> number = engine::parseFloat(s);
    if (number) out = *number;
    return number.has_value();
}

// Empty pieces are dropped: "a,,b," gives a and b. After a trailing comma `start` equals the size,
// which substr still accepts, and the empty last piece ends the loop.
std::vector<std::string> splitCommas(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const auto comma = s.find(',', start);
        const auto piece = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) out.push_back(piece);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

std::optional<SettingOverride> parseSettingOverride(const std::string& keyValue) {
    // Splits at the first '=', so a key cannot hold one: "a=b=1" has the value "b=1" and is
    // refused, as is an empty key.
    const auto eq = keyValue.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    SettingOverride o;
    o.key = keyValue.substr(0, eq);
    const std::string value = keyValue.substr(eq + 1);
    if (value == "true" || value == "false") {
        o.type = SettingOverride::Type::Bool;
        o.boolValue = value == "true";
    } else if (parseWhole(value, o.intValue)) {
        o.type = SettingOverride::Type::Int;
    } else if (value.find('.') != std::string::npos && parseWhole(value, o.floatValue)) {
        o.type = SettingOverride::Type::Float;
    } else {
        return std::nullopt;
    }
    return o;
}

void addSimOptions(CLI::App& app, SimOptions& o) {
    app.description("runs the game frame by frame (1/60 s each) from a script, writing a trace");
    cli::addWholeNumber(app, "--seed", o.seed, "seed of the random source");
    cli::lastWins(app.add_option("--lang", o.lang, "device language")->type_name("CODE")->capture_default_str());
    cli::addPixelSize(app, "--surface", o.surfaceWidth, o.surfaceHeight, "surface size")
        ->default_str(std::to_string(o.surfaceWidth) + "x" + std::to_string(o.surfaceHeight));
    cli::lastWins(app.add_option("--settings", o.settingsFile, "settings file (default: a fresh temporary file)")
                      ->type_name("FILE"));
    // With extra arguments allowed, one --set would also take the words after it, the script name
    // included. The order given is kept, and applyOverrides writes in that order.
    app.add_option_function<std::vector<std::string>>(
           "--set",
           [&o](const std::vector<std::string>& all) {
               for (const std::string& keyValue : all) {
                   const auto parsed = parseSettingOverride(keyValue);
                   if (!parsed)
                       throw CLI::ValidationError(
                           "--set",
                           "needs KEY=VALUE with true, false, an integer or a decimal, not '" + keyValue + "'");
                   o.overrides.push_back(*parsed);
               }
           },
           "a setting written before the launch (repeatable)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    cli::lastWins(app.add_option("--assets", o.assets, "asset pack folder")->type_name("DIR")->capture_default_str());
    cli::lastWins(app.add_option("--trace", o.traceFile, "trace file (default: standard output)")->type_name("FILE"));
    cli::lastWins(app.add_option_function<std::string>(
                         "--missing-java", [&o](const std::string& names) { o.missingJava = splitCommas(names); },
                         "Java-side methods that do not exist")
                      ->type_name("NAME,..."));
    // An absent path is what makes readScript use standard input, so "-" clears the field.
    app.add_option_function<std::string>(
           "script", [&o](const std::string& file) { o.script = file == "-" ? std::nullopt : std::optional(file); },
           "script file (default or '-': standard input)")
        ->type_name("SCRIPT");
}

std::optional<int> parseSimArguments(const std::vector<std::string>& args, SimOptions& options, std::ostream& out,
                                     std::ostream& err) {
    CLI::App app("", "maternity sim");
    addSimOptions(app, options);
    return cli::parse(app, args, out, err);
}

}  // namespace host
