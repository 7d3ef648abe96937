#pragma once

#include <optional>
#include <string>

namespace game {

// The leading-digits reading of a text: optional sign, then digits. Nullopt when no digit
// follows; the value saturates at the int range.
std::optional<int> leadingInteger(const std::string& text);

// The Java side's banner squeeze: a percentage as decimal text. A text without a number
// (or no text), or a number outside 0..100, is logged and ignored.
void ScaleMyView(const std::optional<std::string>& text);

}  // namespace game
