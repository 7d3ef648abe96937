/*
 * Fills a table of SDL_mixer function pointers from the shared library opened at run time. Both
 * accessors read one shared load result, so the table and the error text describe the same
 * attempt.
 */
#include "engine/sdl/mixer_library.h"

#include "../runtime_library.h"

namespace engine::sdl {

namespace {

constexpr RuntimeLibrary kMixer{"SDL_mixer", "libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0"};

bool resolveAll(const RuntimeLibrary& library, void* handle, MixerLibrary& functions, std::string& error) {
// Each listed name adds one more && term, so the first missing symbol ends the chain and its
// message stays in the error.
#define MATERNITY_MIX_RESOLVE(name) &&resolve(library, handle, "Mix_" #name, functions.name, error)
    return true MATERNITY_MIXER_FUNCTIONS(MATERNITY_MIX_RESOLVE);
#undef MATERNITY_MIX_RESOLVE
}

const LoadedLibrary<MixerLibrary>& loaded() {
    // Constructed by the first caller and reused afterwards, so a failure is not tried again.
    static const LoadedLibrary<MixerLibrary> library({kMixer}, resolveAll);
    return library;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() { return loaded().functions(); }

const std::string& MixerLibrary::error() { return loaded().error(); }

}  // namespace engine::sdl
