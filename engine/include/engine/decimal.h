#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number that the whole of `text` spells out in std::from_chars's form: an optional minus
// sign, digits with an optional point and exponent, or "inf" / "nan"; no plus sign, no white
// space, no hexadecimal. Nothing for any other text or a value out of the type's range. Read
// through the C library (in the "C" locale the engine runs in), since not every standard
// library the engine is built with has from_chars for floating point.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// `value` with exactly `decimals` decimals, the digits printf's "%.*f" writes, into
// [out, end); returns the end of what was written. Where the standard library has
// floating-point to_chars it writes them without printf's cost.
char* writeFixed(double value, int decimals, char* out, char* end);

// The shortest decimal that parseFloat reads back as `value` (0.91f gives "0.91").
std::string shortestDecimal(float value);

}  // namespace engine
