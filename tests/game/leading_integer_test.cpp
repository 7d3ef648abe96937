/*
 * Checks how the number at the start of a text is read, one table row per kind of input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "game/shared/banner_squeeze.h"

namespace {

TEST(LeadingInteger, ReadsAnOptionalSignAndTheDigitsThatFollow) {
    // Reading stops at the first character that is not a digit, values out of range clamp to the
    // int limits, and a text without a leading number gives nullopt, distinct from a real 0.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"90", 90},
        {"0", 0},
        {"+7", 7},
        {"-20", -20},
        {"12abc", 12},
        {"007", 7},
        {"3.9", 3},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"x90", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::leadingInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
