/*
 * Fills a table of SDL2 function pointers from the shared library opened at run time, and keeps
 * the outcome, table or error text, for later callers.
 */
#include "engine/sdl/sdl_library.h"

#include "../runtime_library.h"

namespace engine::sdl {

namespace {

constexpr RuntimeLibrary kSdl{"SDL2", "libSDL2-2.0.so.0", "libsdl2-2.0-0"};

bool resolveAll(const RuntimeLibrary& library, void* handle, SdlLibrary& functions, std::string& error) {
#define MATERNITY_SDL_RESOLVE(name) &&resolve(library, handle, "SDL_" #name, functions.name, error)
    // Expands to true && resolve(...) && ..., which stops at the first symbol the library lacks.
    return true MATERNITY_SDL_FUNCTIONS(MATERNITY_SDL_RESOLVE);
#undef MATERNITY_SDL_RESOLVE
}

const LoadedLibrary<SdlLibrary>& loaded() {
    static const LoadedLibrary<SdlLibrary> library({kSdl}, resolveAll);
    return library;
}

}  // namespace

const SdlLibrary* SdlLibrary::get() { return loaded().functions(); }

const std::string& SdlLibrary::error() { return loaded().error(); }

}  // namespace engine::sdl
