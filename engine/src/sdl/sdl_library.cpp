#include "engine/sdl/sdl_library.h"

#include "runtime_library.h"

namespace engine::sdl {

namespace {

constexpr RuntimeLibrary kSdl{"SDL2", "libSDL2-2.0.so.0", "libsdl2-2.0-0"};

struct Loaded {
    SdlLibrary functions{};
    std::string error;
    bool ok = false;

    Loaded() {
        void* handle = kSdl.open(error);
#define MATERNITY_SDL_RESOLVE(name) &&resolve(kSdl, handle, "SDL_" #name, functions.name, error)
        ok = handle != nullptr MATERNITY_SDL_FUNCTIONS(MATERNITY_SDL_RESOLVE);
#undef MATERNITY_SDL_RESOLVE
    }
};

// The library stays loaded to the end: SDL's own helpers outlive any one window.
const Loaded& loaded() {
    static const Loaded library;
    return library;
}

}  // namespace

const SdlLibrary* SdlLibrary::get() { return loaded().ok ? &loaded().functions : nullptr; }

const std::string& SdlLibrary::error() { return loaded().error; }

}  // namespace engine::sdl
