/*
 * Describes a pending exception by calling back into Java. JNI permits few calls while an
 * exception is pending, so the throwable is held and cleared before its toString is looked up.
 */
#include "jni/jni_exception.h"

#include "jni/jni_strings.h"

namespace host::jni {

std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::optional<std::string> text;
    if (thrown) {
        LocalRef<jclass> cls(env, env->GetObjectClass(thrown.get()));
        const jmethodID toString = env->GetMethodID(cls.get(), "toString", "()Ljava/lang/String;");
        if (toString) {
            LocalRef<jstring> s(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
            if (!env->ExceptionCheck()) text = fromJavaString(env, s.get());
        }
        // A toString that throws in turn says nothing more.
        if (env->ExceptionCheck()) env->ExceptionClear();
    }
    return text.value_or("an exception");
}

}  // namespace host::jni
