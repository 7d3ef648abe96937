/*
 * Fixes the two lookups behind the choice of title language: a device code becomes a number, and
 * the number becomes a title index, with English as the fallback in both.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/shared/device_language.h"

namespace {

TEST(DeviceLanguage, EachCodeGivesItsPlaceInTheList) {
    // The order is what is tested: "en" stands at index 13, the number that unknown codes also
    // get.
    constexpr std::array<std::string_view, 55> codes = {
        "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
        "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
        "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
        "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(game::deviceLanguageNumber(codes[i]), int(i)) << codes[i];
}

TEST(DeviceLanguage, CodesOutsideTheListCountAsEnglish) {
    // Matching is exact, so other letter case, prefixes, region suffixes and leading spaces all
    // miss.
    for (std::string_view code : {"sw", "", "EN", "Fr", "eng", "e", "zh-CN", " en"})
        EXPECT_EQ(game::deviceLanguageNumber(code), 13) << '"' << code << '"';
}

TEST(DeviceLanguage, TitleLanguagesByDeviceNumber) {
    const struct {
        std::string_view code;
        int index;
    } cases[] = {
        {"zh", 0}, {"fr", 1}, {"de", 2}, {"es", 3},  {"ru", 4},  {"ko", 5},  {"ja", 6},
        {"nl", 7}, {"ar", 8}, {"hi", 9}, {"en", 10}, {"it", 10}, {"ad", 10}, {"sw", 10},
    };
    // Chains both lookups: "zh" gives 54 and then 0, while "it" gives 25 and then the fallback 10.
    for (const auto& c : cases)
        EXPECT_EQ(game::languageIndexForDeviceNumber(game::deviceLanguageNumber(c.code)), c.index) << c.code;
    // Takes the values just outside the valid range 0 to 54 and one far beyond it.
    for (int outside : {-1, 55, 1000}) EXPECT_EQ(game::languageIndexForDeviceNumber(outside), 10) << outside;
}

}  // namespace
