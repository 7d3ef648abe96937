#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The Java side of the app: static methods called by class, name and signature, and the
// native methods its bridge class calls back into the game (on the engine's thread).
class JavaBridge {
public:
    using NativeMethod = std::function<void(const std::optional<std::string>& arg)>;

    virtual ~JavaBridge() = default;

    // Returns false when the method cannot be found; the call is then skipped.
    virtual bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                                const std::optional<std::string>& arg = std::nullopt) = 0;

    void registerNative(const std::string& name, NativeMethod fn);
    // The Java side calling a native method; false when none has that name.
    bool callNative(const std::string& name, const std::optional<std::string>& arg);

private:
    std::vector<std::pair<std::string, NativeMethod>> natives_;
};

}  // namespace engine
