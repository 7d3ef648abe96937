#include "engine/zip_library.h"

#include "../runtime_library.h"

namespace engine {

namespace {

// Debian's, or one an app ships beside the library under its plain name (an NDK build).
constexpr RuntimeLibrary kZip{"libzip", "libzip.so.4", "libzip4"};
constexpr RuntimeLibrary kPlainZip{"libzip", "libzip.so", "libzip4"};

bool resolveAll(const RuntimeLibrary& library, void* handle, ZipLibrary& functions, std::string& error) {
#define MATERNITY_ZIP_RESOLVE(name) &&resolve(library, handle, "zip_" #name, functions.name, error)
    return true MATERNITY_ZIP_FUNCTIONS(MATERNITY_ZIP_RESOLVE);
#undef MATERNITY_ZIP_RESOLVE
}

const LoadedLibrary<ZipLibrary>& loaded() {
    static const LoadedLibrary<ZipLibrary> library({kZip, kPlainZip}, resolveAll);
    return library;
}

}  // namespace

const ZipLibrary* ZipLibrary::get() { return loaded().functions(); }

const std::string& ZipLibrary::error() { return loaded().error(); }

}  // namespace engine
