#include "jni/system_log.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include <dlfcn.h>

namespace host::jni {

namespace {

// Android's log priorities (android/log.h).
constexpr int kInfo = 4;
constexpr int kWarn = 5;

}  // namespace

const SystemLog& SystemLog::instance() {
    static const SystemLog* log = new SystemLog;  // lines may come until the process ends
    return *log;
}

SystemLog::SystemLog() {
    const char* library = std::getenv("MATERNITY_LIBLOG");
    // Kept open for the life of the process.
    void* handle = dlopen(library && *library ? library : "liblog.so", RTLD_NOW | RTLD_LOCAL);
    if (handle) write_ = reinterpret_cast<Write>(dlsym(handle, "__android_log_write"));
}

void SystemLog::write(engine::LogLevel level, std::string_view tag, std::string_view text) const {
    if (!write_) {
        std::cerr << tag << ": " << text << "\n";
        return;
    }
    write_(level == engine::LogLevel::Warning ? kWarn : kInfo, std::string(tag).c_str(), std::string(text).c_str());
}

}  // namespace host::jni
