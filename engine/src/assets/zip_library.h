#pragma once

#include <zip.h>

namespace engine {

// libzip, loaded when an archive is first opened rather than when the program starts: with the
// libraries it brings (a cryptography library among them) it costs every run's start more
// than the check of the pack, and a pack in a folder never needs it.
struct ZipLibrary {
    decltype(&zip_fdopen) fdopen;
    decltype(&zip_discard) discard;
    decltype(&zip_strerror) strerror;
    decltype(&zip_error_init_with_code) errorInitWithCode;
    decltype(&zip_error_strerror) errorStrerror;
    decltype(&zip_error_fini) errorFini;
    decltype(&zip_name_locate) nameLocate;
    decltype(&zip_stat_init) statInit;
    decltype(&zip_stat_index) statIndex;
    decltype(&zip_file_get_external_attributes) externalAttributes;
    decltype(&zip_fopen_index) fopenIndex;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_file_strerror) fileStrerror;

    // The library, loaded on the first call and kept; nullptr when it cannot be loaded.
    static const ZipLibrary* get();
};

}  // namespace engine
