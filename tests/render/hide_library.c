// Preloaded by the tests to stand for a system without one shared library: dlopen of the
// soname in MATERNITY_TEST_HIDDEN_LIBRARY fails as for a file that is not there.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

void* dlopen(const char* file, int mode) {
    static void* (*next)(const char*, int);
    // POSIX's way to a function pointer from dlsym, which ISO C does not allow as a cast.
    if (!next) *(void**)&next = dlsym(RTLD_NEXT, "dlopen");
    const char* hidden = getenv("MATERNITY_TEST_HIDDEN_LIBRARY");
    if (file && hidden && strcmp(file, hidden) == 0) return NULL;
    return next(file, mode);
}
