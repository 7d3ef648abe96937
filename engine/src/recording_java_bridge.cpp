/*
 * Records each static Java call in the trace instead of making it, and reports failure for the
 * methods listed as missing.
 */
#include "engine/recording_java_bridge.h"

#include "engine/director.h"

namespace engine {

bool RecordingJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                         const std::string& signature, const std::optional<std::string>& arg) {
    // Only the method name is looked up, so a missing name fails for each class and signature.
    bool skipped = missing_.contains(method);
    if (skipped) Director::instance().log("JniHelper", "Failed to find static method id of " + method);
    nlohmann::ordered_json fields = {{"class", className}, {"method", method}, {"sig", signature}};
    // The field is left out when there is no argument, which keeps that apart from an empty one.
    if (arg) fields["arg"] = *arg;
    fields["skipped"] = skipped;
    trace_.record("java", std::move(fields));
    return !skipped;
}

}  // namespace engine
