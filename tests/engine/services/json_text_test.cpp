/*
 * Pins down the exact text that the engine's JSON writer appends for trace values, objects and
 * members, and how a field is looked up by name. Tables fix the expected output for chosen edge
 * cases, and a seeded random run compares the writer with the JSON library's own dump, so the two
 * must agree byte for byte. The writer's functions append to a string the caller owns, which is
 * why a test that reuses a string clears it first.
 */
#include "engine/json_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::TraceValue;

// Starts from an empty string, so the result is exactly what appendJsonValue added.
std::string written(const TraceValue& value) {
    std::string out;
    engine::appendJsonValue(out, value);
    return out;
}

// What the trace has always shown for a value: the JSON library's compact dump, which
// replaces bytes that are not UTF-8.
std::string libraryDump(const nlohmann::ordered_json& value) {
    // The -1 asks for output on one line without spaces, and the false leaves characters beyond
    // ASCII unescaped. The library's default error handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(JsonText, WritesEachKindOfValueAsTheTraceAlwaysHas) {
    // Doubles get the fewest digits that read back the same, so 0.3 stays short while 0.1 + 0.2
    // needs 17 digits. Whole ones keep ".0" to stay distinct from ints. Exponents start at 1e+15
    // and below 0.0001. The two 64-bit limits need separate signed and unsigned handling, and a
    // uint8_t has to come out as a number, not as a character.
    const struct {
        TraceValue value;
        const char* expected;
    } cases[] = {
        {nullptr, "null"},
        {static_cast<const char*>(nullptr), "null"},
        {true, "true"},
        {false, "false"},
        {0, "0"},
        {-7, "-7"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {std::uint8_t(255), "255"},
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.3, "0.3"},
        {-2.5, "-2.5"},
        {100.5, "100.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {1e-7, "1e-07"},
        {1e15, "1e+15"},
        {999999999999999.9, "999999999999999.9"},
        {1.2345678901234568e17, "1.2345678901234568e+17"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {TraceValue::json(R"([1.0,{"a":null}])"), R"([1.0,{"a":null}])"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.value), c.expected);
}

TEST(JsonText, EscapesTextsAsTheTraceAlwaysHas) {
    // The count of replacement characters depends on where a sequence breaks. A valid start cut
    // short, such as e2 80, becomes one. The byte c0 can never start a sequence, so c0 af becomes
    // two. A surrogate (ed a0 80) and a value above U+10FFFF (f4 90 80 80) are refused at their
    // second byte, and each of their bytes is replaced on its own.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", R"("")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"/", R"("/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        // UTF-8 stays as it is.
        {"breathing\xe2\x80\xa6", "\"breathing\xe2\x80\xa6\""},
        {"\xf0\x9f\x91\xb6", "\"\xf0\x9f\x91\xb6\""},
        // Bytes that are not UTF-8 become U+FFFD, as many as the library makes of them.
        {"\xff", "\"\xef\xbf\xbd\""},
        {"\x80", "\"\xef\xbf\xbd\""},
        {"a\xffz", "\"a\xef\xbf\xbdz\""},
        {"a\xe2\x80", "\"a\xef\xbf\xbd\""},
        {"\xe2\x80z", "\"\xef\xbf\xbdz\""},
        {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"\xf4\x90\x80\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A string_view made from a C string ends at the first zero byte, so the table cannot hold
        // one; the check after the loop passes its length of 3 instead.
        EXPECT_EQ(written(std::string_view(c.text)), c.expected);
    }
    // A zero byte inside a text is a control character like any other.
    EXPECT_EQ(written(std::string_view("a\0b", 3)), R"("a\u0000b")");
}

TEST(JsonText, AgreesWithTheLibraryOnManyTextsAndNumbers) {
    // The fixed seed gives the same inputs on each run, so a mismatch can be repeated.
    std::mt19937_64 random(26);
    // Bytes that start, continue or break UTF-8 sequences, and those JSON escapes.
    const std::string alphabet = std::string("aZ\"\\/\b\n\t\x01\x1f\x7f ", 12) +
                                 "\x80\xbf\xc0\xc2\xdf\xe0\xe2\xed\xef\xf0\xf4\xf5\xff\x9f\xa0\x8f\x90";
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 8, short enough that many texts end in the middle of a UTF-8
        // sequence.
        std::string text(random() % 9, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(written(text), libraryDump(text)) << ::testing::PrintToString(text);
    }
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double any;
        // Random bits taken as a double reach every exponent, and also denormals, infinities and
        // NaN, which numbers drawn from a range would hardly touch.
        std::memcpy(&any, &bits, sizeof any);
        // As the trace's numbers are made: rounded to three decimals.
        const double rounded = std::round(std::ldexp(double(random() % (1u << 30)), -int(random() % 20)) * 1000) / 1000;
        // For example, 1234567 scaled by 2 to the power -10 is 1205.6318..., which rounds to
        // 1205.632. Negating a rounded 0 also brings in -0.0, whose sign has to be kept.
        for (double v : {any, rounded, -rounded}) ASSERT_EQ(written(v), libraryDump(v)) << v;
    }
}

TEST(JsonText, LeavesOmittedFieldsOutOfAnObject) {
    const std::string name = "a\nb";
    std::string out;
    engine::appendJsonObject(out, {});
    EXPECT_EQ(out, "{}");
    out.clear();
    // An omitted field leaves no trace at all, neither its name nor a null.
    engine::appendJsonObject(out, {{"gone", TraceValue::omitted()}});
    EXPECT_EQ(out, "{}");
    out.clear();
    // Omitted fields stand first and last here, so commas have to follow what was really written
    // and not the position in the list.
    engine::appendJsonObject(
        out, {{"gone", TraceValue::omitted()}, {"name", name}, {"n", 1u}, {"x", TraceValue::omitted()}});
    EXPECT_EQ(out, R"({"name":"a\nb","n":1})");
    out = "{\"t\":1";
    // Continues an object that is already open: a comma comes before "op" because "t" precedes it,
    // and the closing brace is left to the caller.
    engine::appendJsonMembers(out, {{"op", "play"}, {"played", TraceValue::omitted()}, {"loop", false}});
    EXPECT_EQ(out, R"({"t":1,"op":"play","loop":false)");
}

TEST(TraceFields, FindsTheFirstFieldOfANameThatIsThere) {
    // The first "name" is omitted and counts as not there, so the search goes on to "title" and
    // stops before "other".
    const engine::TraceField list[] = {{"name", TraceValue::omitted()}, {"name", "title"}, {"name", "other"}};
    const engine::TraceFields fields{std::span(list)};
    // An ASSERT ends the test here on a null result, before the next line would dereference it.
    ASSERT_NE(fields.find("name"), nullptr);
    EXPECT_EQ(fields.find("name")->text(), "title");
    EXPECT_EQ(fields.find("nothing"), nullptr);
}

}  // namespace
