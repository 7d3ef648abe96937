/*
 * Records static Java calls in the trace and makes none; a call to a method in missing_ is also
 * logged and returns false.
 */
#include "engine/recording_java_bridge.h"

#include "engine/director.h"

namespace engine {

bool RecordingJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                         const std::string& signature, const std::optional<std::string>& arg) {
    // Matched by method name alone, so a listed name is skipped for every class and signature.
    bool skipped = missing_.contains(method);
    if (skipped) Director::instance().log("JniHelper", "Failed to find static method id of " + method);
    trace_.record("java", {{"class", className},
                           {"method", method},
                           {"sig", signature},
                           {"arg", arg ? TraceValue(*arg) : TraceValue::omitted()},
                           {"skipped", skipped}});
    return !skipped;
}

}  // namespace engine
