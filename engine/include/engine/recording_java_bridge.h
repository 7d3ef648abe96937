#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/java_bridge.h"
#include "engine/trace.h"

namespace engine {

// A Java side for headless runs: every call is recorded into a trace as "java" {class,
// method, sig, arg (only when given), skipped}, and nothing is kept, so that a run of any
// length costs no memory for it. Methods named missing are
// not found, in whichever class: the call returns false, is recorded as skipped and logs
// "Failed to find static method id of <method>" under "JniHelper" (before its "java" event,
// as the lookup comes before the call).
class RecordingJavaBridge final : public JavaBridge {
public:
    explicit RecordingJavaBridge(TraceSink& trace) : trace_(trace) {}

    // Replaces the set of method names reported missing.
    void setMissing(std::set<std::string, std::less<>> methods) { missing_ = std::move(methods); }

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const std::optional<std::string>& arg = std::nullopt) override;

private:
    TraceSink& trace_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
