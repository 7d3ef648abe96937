/*
 * Asks the dynamic loader which file contains libraryDir itself, and uses the path as reported if
 * it cannot be made canonical.
 */
#include "jni/library_location.h"

#include <dlfcn.h>

namespace host::jni {

std::filesystem::path libraryDir() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&libraryDir), &info) || !info.dli_fname) return {};
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, ec);
    return (ec ? std::filesystem::path(info.dli_fname) : file).parent_path();
}

} // namespace host::jni
