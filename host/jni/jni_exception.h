#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace host::jni {

// Clears the exception pending on this thread, if any, and says what it was (the throwable's
// toString, as Java would print it). Nothing when none was pending. The description is the
// Java side's own text: quote it (engine::quotedShort) in a log line.
std::optional<std::string> takeException(JNIEnv* env);

}  // namespace host::jni
