/*
 * Translates between a language code, its number (the position in kCodes) and the game's own
 * language index, using two fixed tables. Because positions serve as numbers, inserting or
 * reordering codes shifts what kIndexes and kEnglishNumber refer to.
 */
#include "game/shared/device_language.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 55> kCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

constexpr int kEnglishNumber = 13;

struct IndexOfNumber {
    int number;
    int index;
};

constexpr std::array<IndexOfNumber, 10> kIndexes = {{
    {54, 0},
    {19, 1},
    {10, 2},
    {15, 3},
    {41, 4},
    {29, 5},
    {26, 6},
    {34, 7},
    {2, 8},
    {21, 9},
}};

constexpr int kOtherLanguageIndex = 10;

}  // namespace

int deviceLanguageNumber(std::string_view code) {
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return int(i);
    return kEnglishNumber;
}

// Goes backwards through kIndexes and then kCodes: index 1 has number 19, whose code is "fr",
// giving "voices/fr". Index 10 has no entry, so it gives an empty string.
std::string voiceFolder(int languageIndex) {
    for (const auto& e : kIndexes)
        if (e.index == languageIndex) return "voices/" + std::string(kCodes[std::size_t(e.number)]);
    return {};
}

int languageIndexForDeviceNumber(int number) {
    for (const auto& e : kIndexes)
        if (e.number == number) return e.index;
    return kOtherLanguageIndex;
}

}  // namespace game
