/*
 * Wraps dlopen and dlsym so that a failure yields null and a message naming the library or symbol
 * and the package concerned.
 */
#include "runtime_library.h"

#include <dlfcn.h>

namespace engine::sdl {

void* RuntimeLibrary::open(std::string& error) const {
    dlerror();  // an earlier failure, someone else's, is not this one's reason
    // RTLD_NOW makes an unresolvable dependency fail here, not at a later call; RTLD_LOCAL keeps
    // the symbols out of later lookups by other libraries.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = std::string("cannot load ") + name + " (" + (why ? why : soname) + "); install the package " + package;
    }
    return handle;
}

void* RuntimeLibrary::function(void* handle, const char* symbol, std::string& error) const {
    void* fn = dlsym(handle, symbol);
    if (!fn) error = std::string(soname) + " lacks " + symbol + ", which a newer " + package + " has";
    return fn;
}

}  // namespace engine::sdl
