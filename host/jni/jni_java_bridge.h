#pragma once

#include <jni.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/java_bridge.h"

namespace host::jni {

// The Java side over real JNI. Classes are resolved through the class loader that loaded
// the library's own Java classes, kept from load time, so calls work from any attached
// thread (FindClass on a thread the app attached sees only the system classes). A class or
// method that cannot be found is skipped with the pending exception cleared and a warning
// under "JniHelper"; an exception thrown by the Java method is cleared and logged as one.
// Every local reference the call makes is released before it returns.
class JniJavaBridge final : public engine::JavaBridge {
public:
    // `classLoader` is a local or global reference; the bridge keeps its own global one.
    JniJavaBridge(JavaVM* vm, JNIEnv* env, jobject classLoader);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const std::optional<std::string>& arg = std::nullopt) override;
    // A static method taking only strings and returning nothing.
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const std::vector<std::string>& args);
    // The class through the kept loader, as a global reference the bridge owns for its life;
    // null (and a log line, once) when it does not resolve.
    jclass javaClass(const std::string& className);
    // A static "()Ljava/lang/String;" method: nothing when missing, failing or returning null.
    std::optional<std::string> callStaticString(const std::string& className, const std::string& method);

private:
    struct Target {
        JNIEnv* env;
        jclass cls;
        jmethodID method;
    };

    // Nothing (and a log line) when the thread is not attached or the class or method is missing.
    std::optional<Target> resolve(const std::string& className, const std::string& method,
                                  const std::string& signature);
    jclass findClass(JNIEnv* env, const std::string& className);
    bool invoke(const Target& t, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args);
    // Logs and clears an exception the Java method threw; true when there was one.
    bool clearThrown(JNIEnv* env, const std::string& method);

    JavaVM* vm_;
    jobject classLoader_ = nullptr;
    jmethodID loadClass_ = nullptr;
    std::map<std::string, jclass, std::less<>> classes_;     // null: not found
    std::map<std::string, jmethodID, std::less<>> methods_;  // null: not found
};

}  // namespace host::jni
