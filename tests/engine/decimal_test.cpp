/*
 * Checks decimal parsing against a table of accepted and refused texts, and shortest printing by
 * reading the printed text back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/decimal.h"

namespace {

TEST(Decimal, ReadsWhatFromCharsReadsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},       {"-2", -2.0},    {"1.5", 1.5}, {".5", 0.5},   {"3.", 3.0}, {"1e3", 1000.0},
        {"2.5E-1", 0.25}, {"1e+2", 100.0}, {"", {}},     {"+1", {}},    {" 1", {}},  {"1 ", {}},
        {"0x10", {}},     {"1.5.2", {}},   {"abc", {}},  {"1e400", {}}, {"-", {}},   {"1,5", {}},
    };
    // An empty optional stands for a refusal: the whole text must be a number, so "1 " fails, and
    // so does 1e400, past a double's range.
    for (const auto& c : cases) EXPECT_EQ(engine::parseDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(*engine::parseDouble("inf")));
    // NaN equals nothing, itself included, so the table's comparison could not check it.
    EXPECT_TRUE(std::isnan(*engine::parseDouble("nan")));
    EXPECT_EQ(engine::parseFloat("0.91"), 0.91f);
    EXPECT_FALSE(engine::parseFloat("1e39")) << "past a float's range";
}

TEST(Decimal, ShortestTextReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.91f, "0.91"}, {1.0f, "1"},      {0.3f, "0.3"},
                 {-2.5f, "-2.5"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::shortestDecimal(c.value), c.text);
        EXPECT_EQ(engine::parseFloat(engine::shortestDecimal(c.value)), c.value) << c.text;
    }
    // Growing by a factor covers six orders of magnitude in about 44 values, with digits that are
    // not round.
    for (float v = 0.001f; v < 1000.0f; v *= 1.37f) EXPECT_EQ(engine::parseFloat(engine::shortestDecimal(v)), v) << v;
}

}  // namespace
