#pragma once

#include <string>

#include <zip.h>

namespace engine {

// Every function of libzip that the archive backend calls, as X(name) for zip_name.
// clang-format off
#define MATERNITY_ZIP_FUNCTIONS(X) \
    X(fdopen) X(discard) X(strerror) X(error_init_with_code) X(error_strerror) X(error_fini) \
    X(name_locate) X(stat_init) X(stat_index) X(file_get_external_attributes) X(fopen_index) \
    X(fread) X(fclose) X(file_strerror)
// clang-format on

// libzip, opened when an archive is first opened rather than linked: with the libraries it
// brings (a cryptography library among them) it would cost every run's start more than the
// check of the pack, and a pack in a folder never needs it.
struct ZipLibrary {
#define MATERNITY_ZIP_MEMBER(name) decltype(&zip_##name) name;
    MATERNITY_ZIP_FUNCTIONS(MATERNITY_ZIP_MEMBER)
#undef MATERNITY_ZIP_MEMBER

    // The library, opened on the first call and kept; nullptr when it cannot be, with
    // error() naming the library missing and the package that installs it.
    static const ZipLibrary* get();
    static const std::string& error();
};

}  // namespace engine
