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

}  // namespace
