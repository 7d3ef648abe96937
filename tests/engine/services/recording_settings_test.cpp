/*
 * Checks engine::RecordingSettings as a wrapper around a real FileSettings: writes and flushes
 * show up in the trace, reads do not, and values go through to the wrapped store. The first test
 * replays a table of steps against one store; the second writes through the wrapper and reads the
 * file back with a separate store.
 */
#include "engine/recording_settings.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/file_settings.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace {

using engine::RecordingSettings;

struct Step {
    std::function<void(RecordingSettings&)> call;
    const char* expected;  // nullptr: nothing traced
};

TEST(RecordingSettings, TracesWritesAndFlushesButNotReads) {
    // Floats must be traced in short form: widened to double, 0.91f would print as about
    // 0.91000003.
    const Step script[] = {
        {[](RecordingSettings& s) { s.setFloat("scale", 1.0f); },
         R"({"ev":"setting","key":"scale","type":"float","value":1.0})"},
        {[](RecordingSettings& s) { s.flush(); }, R"({"ev":"flush"})"},
        {[](RecordingSettings& s) { s.setBool("flag", true); },
         R"({"ev":"setting","key":"flag","type":"bool","value":true})"},
        {[](RecordingSettings& s) { s.setInt("level", -3); },
         R"({"ev":"setting","key":"level","type":"int","value":-3})"},
        {[](RecordingSettings& s) { s.setFloat("ratio", 0.91f); },
         R"({"ev":"setting","key":"ratio","type":"float","value":0.91})"},
        {[](RecordingSettings& s) { s.setFloat("fine", 0.0123f); },
         R"({"ev":"setting","key":"fine","type":"float","value":0.0123})"},
        {[](RecordingSettings& s) {
             // These reads rely on flag and level set by earlier rows; absent was not written and
             // reads as 0.
             EXPECT_TRUE(s.getBool("flag"));
             EXPECT_EQ(s.getInt("level"), -3);
             EXPECT_EQ(s.getFloat("absent"), 0.0f);
         },
         nullptr},
    };
    TempDir dir;
    engine::FileSettings inner(dir / "settings.json");
    TraceCapture trace;
    RecordingSettings settings(inner, trace);
    for (const Step& step : script) {
        // expected is null for the read step, so a placeholder names it.
        SCOPED_TRACE(step.expected ? step.expected : "(nothing)");
        trace.lines.clear();
        step.call(settings);
        if (step.expected) EXPECT_EQ(trace.lines, std::vector<std::string>{line(step.expected)});
        else EXPECT_TRUE(trace.lines.empty());
    }
}

TEST(RecordingSettings, PassesEverythingToTheInnerStore) {
    TempDir dir;
    const auto file = dir / "settings.json";
    engine::FileSettings inner(file);
    TraceCapture trace;
    RecordingSettings settings(inner, trace);
    settings.setBool("flag", true);
    settings.setInt("level", 4);
    settings.setFloat("ratio", 0.91f);
    EXPECT_TRUE(settings.getBool("flag"));
    EXPECT_EQ(settings.getInt("level"), 4);
    EXPECT_EQ(settings.getFloat("ratio"), 0.91f);
    settings.flush();
    // A separate store on the same path, so its values have to come from the flushed file.
    engine::FileSettings reopened(file);
    EXPECT_EQ(reopened.getInt("level"), 4);
    EXPECT_EQ(reopened.getFloat("ratio"), 0.91f);
}

}  // namespace
