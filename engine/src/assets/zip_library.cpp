#include "zip_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

template <class F>
bool resolve(void* library, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(library, name));
    return fn != nullptr;
}

bool load(ZipLibrary& z) {
    // Debian's, or one an app ships beside the library under its plain name (an NDK build).
    void* library = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen("libzip.so", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    return resolve(library, "zip_fdopen", z.fdopen) && resolve(library, "zip_discard", z.discard) &&
           resolve(library, "zip_strerror", z.strerror) &&
           resolve(library, "zip_error_init_with_code", z.errorInitWithCode) &&
           resolve(library, "zip_error_strerror", z.errorStrerror) && resolve(library, "zip_error_fini", z.errorFini) &&
           resolve(library, "zip_name_locate", z.nameLocate) && resolve(library, "zip_stat_init", z.statInit) &&
           resolve(library, "zip_stat_index", z.statIndex) &&
           resolve(library, "zip_file_get_external_attributes", z.externalAttributes) &&
           resolve(library, "zip_fopen_index", z.fopenIndex) && resolve(library, "zip_fread", z.fread) &&
           resolve(library, "zip_fclose", z.fclose) && resolve(library, "zip_file_strerror", z.fileStrerror);
}

}  // namespace

const ZipLibrary* ZipLibrary::get() {
    static ZipLibrary zip;
    static const bool loaded = load(zip);
    return loaded ? &zip : nullptr;
}

}  // namespace engine
