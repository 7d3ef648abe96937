/*
 * Checks engine::RecordingJavaBridge, which traces calls to static Java methods and answers
 * whether the method counts as found. A table of calls runs against one set of missing names, then
 * a second test swaps that set between calls and looks only at the answers.
 */
#include "engine/recording_java_bridge.h"

#include <gtest/gtest.h>

#include "trace_capture.h"

namespace {

using engine::RecordingJavaBridge;

TEST(RecordingJavaBridge, RecordsEveryCallAndSkipsMissingMethods) {
    struct Step {
        const char* className;
        const char* method;
        const char* signature;
        // nullopt leaves the arg field out of the event, while an empty string is still traced as
        // an empty arg.
        std::optional<std::string> arg;
        bool found;
        // A found method gives one event; a missing one gives the log line first, then the java
        // event with skipped true.
        std::vector<const char*> expected;
    };
    const Step script[] = {
        {"app/Main",
         "showMore",
         "()V",
         std::nullopt,
         true,
         {R"({"ev":"java","class":"app/Main","method":"showMore","sig":"()V","skipped":false})"}},
        {"app/Main",
         "setLanguage",
         "(Ljava/lang/String;)V",
         "13",
         true,
         {R"({"ev":"java","class":"app/Main","method":"setLanguage","sig":"(Ljava/lang/String;)V","arg":"13","skipped":false})"}},
        {"app/Stats",
         "sendScreen",
         "(Ljava/lang/String;)V",
         "Title",
         false,
         {R"({"ev":"log","tag":"JniHelper","text":"Failed to find static method id of sendScreen"})",
          R"({"ev":"java","class":"app/Stats","method":"sendScreen","sig":"(Ljava/lang/String;)V","arg":"Title","skipped":true})"}},
        // Missing by name, whatever the class.
        {"app/Main",
         "sendScreen",
         "()V",
         std::nullopt,
         false,
         {R"({"ev":"log","tag":"JniHelper","text":"Failed to find static method id of sendScreen"})",
          R"({"ev":"java","class":"app/Main","method":"sendScreen","sig":"()V","skipped":true})"}},
        {"app/Main",
         "hideMore",
         "()V",
         "",
         true,
         {R"({"ev":"java","class":"app/Main","method":"hideMore","sig":"()V","arg":"","skipped":false})"}},
    };
    TraceCapture trace;
    RecordingJavaBridge java(trace);
    // Only sendScreen matches rows of the script; a listed name need not be called.
    java.setMissing({"sendScreen", "neverCalled"});
    for (const Step& step : script) {
        SCOPED_TRACE(step.method);
        trace.lines.clear();
        EXPECT_EQ(java.callStaticVoid(step.className, step.method, step.signature, step.arg), step.found);
        std::vector<std::string> expected;
        for (const char* e : step.expected) expected.push_back(line(e));
        EXPECT_EQ(trace.lines, expected);
    }
}

TEST(RecordingJavaBridge, SetMissingReplacesTheEarlierSet) {
    TraceCapture trace;
    RecordingJavaBridge java(trace);
    java.setMissing({"a"});
    java.setMissing({"b"});
    // The second set does not list a, so it is found again.
    EXPECT_TRUE(java.callStaticVoid("C", "a", "()V"));
    EXPECT_FALSE(java.callStaticVoid("C", "b", "()V"));
    // An empty set drops b as well, so the call that just failed now succeeds.
    java.setMissing({});
    EXPECT_TRUE(java.callStaticVoid("C", "b", "()V"));
}

}  // namespace
