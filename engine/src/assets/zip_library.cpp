#include "engine/zip_library.h"

#include "../runtime_library.h"

namespace engine {

namespace {

// Debian's, or one an app ships beside the library under its plain name (an NDK build).
constexpr RuntimeLibrary kZip{"libzip", "libzip.so.4", "libzip4"};
constexpr RuntimeLibrary kPlainZip{"libzip", "libzip.so", "libzip4"};

struct Loaded {
    ZipLibrary functions{};
    std::string error;
    bool ok = false;

    Loaded() {
        const RuntimeLibrary* library = &kZip;
        void* handle = kZip.open(error);
        if (!handle) {
            std::string plain;
            if ((handle = kPlainZip.open(plain))) library = &kPlainZip;
        }
#define MATERNITY_ZIP_RESOLVE(name) &&resolve(*library, handle, "zip_" #name, functions.name, error)
        ok = handle != nullptr MATERNITY_ZIP_FUNCTIONS(MATERNITY_ZIP_RESOLVE);
#undef MATERNITY_ZIP_RESOLVE
    }
};

const Loaded& loaded() {
    static const Loaded library;
    return library;
}

}  // namespace

const ZipLibrary* ZipLibrary::get() { return loaded().ok ? &loaded().functions : nullptr; }

const std::string& ZipLibrary::error() { return loaded().error; }

}  // namespace engine
