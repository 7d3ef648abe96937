#pragma once

#include <charconv>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

namespace host::cli {

// A whole number in plain decimal digits that fits `T`: no sign, space, other base or
// trailing text, so "-1", "12abc" and an overflow are errors rather than another number.
template <class T>
bool parseWholeNumber(const std::string& text, T& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const char* end = text.data() + text.size();
    T parsed{};
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end) return false;
    out = parsed;
    return true;
}

// Options given more than once keep their last value, as a user retyping one expects.
CLI::Option* lastWins(CLI::Option* option);

// An option holding a whole number from 0 to the largest `T`.
template <class T>
CLI::Option* addWholeNumber(CLI::App& app, const std::string& name, T& value, const std::string& help) {
    const std::string limit = std::to_string(std::numeric_limits<T>::max());
    return lastWins(app.add_option_function<std::string>(
                        name,
                        [&value, name, limit](const std::string& text) {
                            if (!parseWholeNumber(text, value))
                                throw CLI::ValidationError(
                                    name, "needs a whole number from 0 to " + limit + ", not '" + text + "'");
                        },
                        help))
        ->type_name("N")
        ->default_str(std::to_string(value));
}

// The longest side a pixel size may have: a larger one is a mistake that would take gigabytes.
inline constexpr int kMaxPixelSide = 8192;

// An option holding WIDTHxHEIGHT in pixels, each from 1 to kMaxPixelSide.
CLI::Option* addPixelSize(CLI::App& app, const std::string& name, int& width, int& height, const std::string& help);

}  // namespace host::cli
