/*
 * Calls static Java methods by name on the caller's own attached thread. A call goes first through
 * resolve, which gets the thread's environment, the class and the method id as a Target. For the
 * void calls invoke then builds the string arguments, picks the JNI call by return type and clears
 * what was thrown. Lookups are kept in two maps, failed ones as null, so a class or method that is
 * not found once is not looked for again while the bridge lives.
 */
#include "jni/jni_java_bridge.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "jni/jni_exception.h"
#include "jni/jni_strings.h"

namespace host::jni {

namespace {

constexpr const char* kTag = "JniHelper";

// Each is a Java call that failed.
void warn(const std::string& text) { engine::Director::instance().warn(kTag, text); }

// "com/crestvale/x/Y" as Class.forName and ClassLoader.loadClass want it.
std::string binaryName(std::string className) {
    std::replace(className.begin(), className.end(), '/', '.');
    return className;
}

// The letter after the closing bracket: "(Ljava/lang/String;)V" gives 'V', "()Ljava/lang/String;"
// gives 'L'. A signature with nothing there gives '\0', which invoke treats as unsupported and
// does not call.
char returnType(const std::string& signature) {
    const auto close = signature.find(')');
    return close == std::string::npos || close + 1 >= signature.size() ? '\0' : signature[close + 1];
}

}  // namespace

// With a null loader both members stay null, and findClass then reports every class as not found.
JniJavaBridge::JniJavaBridge(JavaVM* vm, JNIEnv* env, jobject classLoader) : vm_(vm) {
    if (!classLoader) return;
    // A local reference dies when the native call that received it returns, so a global one is
    // kept for later calls and other threads.
    classLoader_ = env->NewGlobalRef(classLoader);
    LocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    if (loaderClass)
        loadClass_ = env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (env->ExceptionCheck()) env->ExceptionClear();
}

JniJavaBridge::~JniJavaBridge() {
    JNIEnv* env = nullptr;
    // References can be deleted only through an attached thread's environment; on another thread
    // they are left as they are.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;
    for (auto& [name, cls] : classes_)
        if (cls) env->DeleteGlobalRef(cls);
    if (classLoader_) env->DeleteGlobalRef(classLoader_);
}

// On an unattached thread this returns null without a log line and without caching, so a later
// call from an attached thread can still find the class.
jclass JniJavaBridge::javaClass(const std::string& className) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return nullptr;
    return findClass(env, className);
}

jclass JniJavaBridge::findClass(JNIEnv* env, const std::string& className) {
    if (const auto it = classes_.find(className); it != classes_.end()) return it->second;
    jclass found = nullptr;
    if (classLoader_ && loadClass_) {
        LocalRef<jstring> name(env, newJavaString(env, binaryName(className)));
        if (name) {
            LocalRef<jobject> cls(env, env->CallObjectMethod(classLoader_, loadClass_, name.get()));
            // loadClass returns a local reference that LocalRef drops at the end of this block;
            // the map needs one that outlives the call.
            if (!env->ExceptionCheck() && cls) found = static_cast<jclass>(env->NewGlobalRef(cls.get()));
        }
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (!found) warn("Failed to find class " + className);
    // A miss is stored too, so the warning above is logged once for each class name.
    classes_.emplace(className, found);
    return found;
}

std::optional<JniJavaBridge::Target> JniJavaBridge::resolve(const std::string& className, const std::string& method,
                                                            const std::string& signature) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        warn("Not attached to the Java VM: " + method + " skipped");
        return std::nullopt;
    }
    const jclass cls = findClass(env, className);
    jmethodID id = nullptr;
    // The signature is part of the key because Java methods can be overloaded: show()V and
    // show(I)V need separate ids.
    const std::string key = className + "." + method + signature;
    if (const auto it = methods_.find(key); it != methods_.end()) {
        id = it->second;
    } else if (cls) {
        id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
        if (env->ExceptionCheck()) env->ExceptionClear();
        // Stored even when null. When the class itself is missing nothing is stored here, but the
        // warning below still comes on each call.
        methods_.emplace(key, id);
    }
    if (!id) {
        warn("Failed to find static method id of " + method);
        return std::nullopt;
    }
    return Target{env, cls, id};
}

bool JniJavaBridge::clearThrown(JNIEnv* env, const std::string& method) {
    const auto thrown = takeException(env);
    if (!thrown) return false;
    warn("Java exception in " + method + ": " + engine::quotedShort(*thrown));
    return true;
}

// The VM gets the values as a bare array without a length, so args must match the signature's
// parameters in number, and each of those must be able to take a string.
bool JniJavaBridge::invoke(const Target& t, const std::string& method, const std::string& signature,
                           const std::vector<std::string>& args) {
    JNIEnv* env = t.env;
    std::vector<jvalue> values(args.size());
    std::vector<jobject> strings;
    strings.reserve(args.size());
    bool made = true;
    // Stops at the first string that cannot be made; the Java method is then not called with half
    // its arguments.
    for (std::size_t i = 0; i < args.size() && made; ++i) {
        jstring s = newJavaString(env, args[i]);
        made = s != nullptr;
        strings.push_back(s);
        values[i].l = s;
    }
    if (made) {
        switch (returnType(signature)) {
        case 'V':
            env->CallStaticVoidMethodA(t.cls, t.method, values.data());
            break;
        case 'L':
        case '[': {
            const jobject result = env->CallStaticObjectMethodA(t.cls, t.method, values.data());
            if (result) env->DeleteLocalRef(result);
            break;
        }
        case 'Z':
            env->CallStaticBooleanMethodA(t.cls, t.method, values.data());
            break;
        case 'I':
            env->CallStaticIntMethodA(t.cls, t.method, values.data());
            break;
        default:
            warn("Unsupported return type of " + method + signature);
            break;
        }
    }
    for (jobject s : strings)
        if (s) env->DeleteLocalRef(s);
    // clearThrown stands first so that it also runs when a string could not be made, as that
    // failure leaves an exception pending too.
    return !clearThrown(env, method) && made;
}

bool JniJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::optional<std::string>& arg) {
    const auto target = resolve(className, method, signature);
    if (!target) return false;
    // The result of invoke is dropped: true means that the method was found, even if it then
    // threw.
    invoke(*target, method, signature, arg ? std::vector<std::string>{*arg} : std::vector<std::string>{});
    return true;
}

bool JniJavaBridge::callStaticVoid(const std::string& className, const std::string& method,
                                   const std::string& signature, const std::vector<std::string>& args) {
    const auto target = resolve(className, method, signature);
    if (!target) return false;
    invoke(*target, method, signature, args);
    return true;
}

std::optional<std::string> JniJavaBridge::callStaticString(const std::string& className, const std::string& method) {
    const auto target = resolve(className, method, "()Ljava/lang/String;");
    if (!target) return std::nullopt;
    JNIEnv* env = target->env;
    LocalRef<jstring> result(env, static_cast<jstring>(env->CallStaticObjectMethod(target->cls, target->method)));
    // Checked before the result is read, because after a throw the returned reference means
    // nothing.
    if (clearThrown(env, method)) return std::nullopt;
    return fromJavaString(env, result.get());
}

}  // namespace host::jni
