#include "mixer_library.h"

#include <dlfcn.h>

namespace engine::sdl {

namespace {

template <class F>
bool resolve(void* library, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(library, name));
    return fn != nullptr;
}

bool load(MixerLibrary& m) {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    return resolve(library, "Mix_Init", m.init) && resolve(library, "Mix_Quit", m.quit) &&
           resolve(library, "Mix_OpenAudio", m.openAudio) && resolve(library, "Mix_CloseAudio", m.closeAudio) &&
           resolve(library, "Mix_AllocateChannels", m.allocateChannels) &&
           resolve(library, "Mix_LoadWAV_RW", m.loadWav) && resolve(library, "Mix_LoadMUS_RW", m.loadMusic) &&
           resolve(library, "Mix_FreeChunk", m.freeChunk) && resolve(library, "Mix_FreeMusic", m.freeMusic) &&
           resolve(library, "Mix_PlayChannel", m.playChannel) && resolve(library, "Mix_PlayMusic", m.playMusic) &&
           resolve(library, "Mix_HaltChannel", m.haltChannel) && resolve(library, "Mix_HaltMusic", m.haltMusic) &&
           resolve(library, "Mix_Playing", m.playing) && resolve(library, "Mix_Volume", m.volume) &&
           resolve(library, "Mix_VolumeMusic", m.volumeMusic);
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    // The library stays loaded to the end: the decoders' own set-up is not repeatable.
    static MixerLibrary mixer;
    static const bool loaded = load(mixer);
    return loaded ? &mixer : nullptr;
}

}  // namespace engine::sdl
