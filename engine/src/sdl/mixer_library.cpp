#include "engine/sdl/mixer_library.h"

#include "runtime_library.h"

namespace engine::sdl {

namespace {

constexpr RuntimeLibrary kMixer{"SDL_mixer", "libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0"};

struct Loaded {
    MixerLibrary functions{};
    std::string error;
    bool ok = false;

    Loaded() {
        void* handle = kMixer.open(error);
#define MATERNITY_MIXER_RESOLVE(name) &&resolve(kMixer, handle, "Mix_" #name, functions.name, error)
        ok = handle != nullptr MATERNITY_MIXER_FUNCTIONS(MATERNITY_MIXER_RESOLVE);
#undef MATERNITY_MIXER_RESOLVE
    }
};

// The library stays loaded to the end: the decoders' own set-up is not repeatable.
const Loaded& loaded() {
    static const Loaded library;
    return library;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() { return loaded().ok ? &loaded().functions : nullptr; }

const std::string& MixerLibrary::error() { return loaded().error; }

}  // namespace engine::sdl
