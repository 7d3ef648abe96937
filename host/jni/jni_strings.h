#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::jni {

// Java strings carry UTF-16; JNI's own "UTF" is a modified form that differs for NUL and
// for characters outside the basic plane, so both directions go through UTF-16 here.
// Malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// A new local reference; null when out of memory (an exception is then pending).
jstring newJavaString(JNIEnv* env, std::string_view text);
// Nothing for a null reference.
std::optional<std::string> fromJavaString(JNIEnv* env, jstring text);

// Deletes a local reference when it goes out of scope.
template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

}  // namespace host::jni
