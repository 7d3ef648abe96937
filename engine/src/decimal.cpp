/*
 * Converts between floating point and decimal text: strict parsing that accepts a string only when
 * the whole of it is a number, fixed-point writing into a caller's buffer, and short text that
 * still reads back as the same float.
 */
#include "engine/decimal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

template <class T, class Read>
std::optional<T> parse(std::string_view text, Read read) {
    // strtod would skip leading whitespace and accept a plus sign or hex such as 0x1p3, so these
    // are refused first.
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\r\n\f\vxXpP") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);  // the C library wants a terminated string
    char* end = nullptr;
    errno = 0;
    const T value = read(copy.c_str(), &end);
    // An early end means trailing text or an embedded null.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) { return parse<double>(text, std::strtod); }

std::optional<float> parseFloat(std::string_view text) { return parse<float>(text, std::strtof); }

char* writeFixed(double value, int decimals, char* out, char* end) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr;
#else
    const int n = std::snprintf(out, std::size_t(end - out), "%.*f", decimals, value);
    // snprintf returns the length it wanted, so cut text ends at its terminator.
    return n < 0 ? out : out + std::min<std::ptrdiff_t>(n, end - out - 1);
#endif
}

std::string shortestDecimal(float value) {
    char text[32];
    // Nine significant digits always read back as the same float.
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        // 0.1f stops at one digit; NaN equals nothing and runs to nine.
        if (digits == 9 || parseFloat(text) == value) return text;
    }
}

}  // namespace engine
