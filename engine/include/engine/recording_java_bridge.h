#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/java_bridge.h"
#include "engine/trace.h"

namespace engine {

// A Java side for headless runs: every call is recorded into a trace as "java" {class,
// method, sig, arg (only when given), skipped} and kept for tests. Methods named missing are
// not found, in whichever class: the call returns false, is recorded as skipped and logs
// "Failed to find static method id of <method>" under "JniHelper" (before its "java" event,
// as the lookup comes before the call).
class RecordingJavaBridge final : public JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::optional<std::string> arg;
        bool skipped = false;
    };

    explicit RecordingJavaBridge(TraceSink& trace) : trace_(trace) {}

    // Replaces the set of method names reported missing.
    void setMissing(std::set<std::string, std::less<>> methods) { missing_ = std::move(methods); }

    bool callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature,
                        const std::optional<std::string>& arg = std::nullopt) override;

    const std::vector<Call>& calls() const { return calls_; }

private:
    TraceSink& trace_;
    std::set<std::string, std::less<>> missing_;
    std::vector<Call> calls_;
};

}  // namespace engine
