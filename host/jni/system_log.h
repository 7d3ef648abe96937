#pragma once

#include <string_view>

#include "engine/log.h"

namespace host::jni {

// The library's one log sink: Android's system log when its liblog is there, standard error
// otherwise. __android_log_write is looked up at run time (dlopen of liblog.so), so that the
// desktop build needs no Android header; MATERNITY_LIBLOG names another library to look it up
// in (the tests' stand-in). Each line goes with its tag, warnings at the warning priority and
// the rest at info.
class SystemLog {
public:
    static const SystemLog& instance();

    void write(engine::LogLevel level, std::string_view tag, std::string_view text) const;

private:
    SystemLog();
    using Write = int (*)(int priority, const char* tag, const char* text);
    Write write_ = nullptr;
};

}  // namespace host::jni
