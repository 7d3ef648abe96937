/*
 * Keeps native callbacks by name and calls them with an optional string; registering a name again
 * replaces its callback, and calling an unknown name returns false.
 */
#include "engine/java_bridge.h"

namespace engine {

void JavaBridge::registerNative(const std::string& name, NativeMethod fn) {
    for (auto& [n, f] : natives_) {
        if (n == name) {
            f = std::move(fn);
            return;
        }
    }
    natives_.emplace_back(name, std::move(fn));
}

bool JavaBridge::callNative(const std::string& name, const std::optional<std::string>& arg) {
    for (auto& [n, f] : natives_) {
        if (n == name) {
            f(arg);
            return true;
        }
    }
    return false;
}

}  // namespace engine
