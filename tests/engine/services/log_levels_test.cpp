#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/log.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace {

// Routine lines and warnings are the same "log" events of the trace; only the host's sink is
// told which matter to the player or whoever installed the game.
TEST(LogLevels, FileProblemsAreWarningsTheRestRoutine) {
    TraceCapture trace;
    std::vector<std::string> sunk;
    engine::Director& d = engine::Director::instance();
    d.reset();
    engine::Services services;
    services.trace = &trace;
    services.logSink = [&sunk](engine::LogLevel level, std::string_view tag, std::string_view) {
        sunk.push_back((level == engine::LogLevel::Warning ? "warning " : "routine ") + std::string(tag));
    };
    d.setServices(services);
    TempDir pack;
    d.setAssetRoot(pack.path().string());

    engine::log("Game", "breathing...");
    EXPECT_EQ(d.textureCache().load("missing.png"), nullptr);

    EXPECT_EQ(sunk, (std::vector<std::string>{"routine Game", "warning Texture"}));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{line(R"({"ev":"log","tag":"Game","text":"breathing..."})"),
                                                     line(R"({"ev":"log","tag":"Texture",
                                                              "text":"cannot load picture \"missing.png\""})")}));
    d.reset();
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Outside text reaches a log line quoted, escaped and cut, so that no caller can flood the log
// or forge a line of its own.
TEST(LogLevels, OutsideTextIsQuotedShortAndOnOneLine) {
    const std::string longest(engine::kQuotedCharacters, 'a');
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", R"("")"},
        {"90", R"("90")"},
        {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
        {"two\nlines\r\t\x7f", R"("two\x0Alines\x0D\x09\x7F")"},
        {longest, "\"" + longest + "\""},
        {longest + "b", "\"" + longest + "\" (the first 200 of 201 characters)"},
        // Characters, not bytes: a cut never splits one ("\xC3\xA9" is one).
        {std::string(150, 'a') + repeated("\xC3\xA9", 60),
         "\"" + std::string(150, 'a') + repeated("\xC3\xA9", 50) + "\" (the first 200 of 210 characters)"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::quotedShort(c.text), c.shown) << c.text;

    const std::string mebibyte(1 << 20, 'x');
    const std::string shown = engine::quotedShort(mebibyte);
    EXPECT_LT(shown.size(), 260u);
    EXPECT_NE(shown.find("of 1048576 characters"), std::string::npos);
}

}  // namespace
