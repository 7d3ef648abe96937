#pragma once

#include <string>

#include <SDL_mixer.h>

namespace engine::sdl {

// Every function of SDL_mixer that the sound calls, as X(Name) for Mix_Name.
// clang-format off
#define MATERNITY_MIXER_FUNCTIONS(X) \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadWAV) X(LoadMUS) \
    X(FreeChunk) X(FreeMusic) X(PlayChannel) X(PlayMusic) X(HaltChannel) X(HaltMusic) \
    X(Playing) X(Volume) X(VolumeMusic)
// clang-format on

// SDL_mixer, opened when the sound is first opened, as SDL2 is (sdl_library.h): the mixer and
// its decoders are a score of shared libraries more.
struct MixerLibrary {
#define MATERNITY_MIXER_MEMBER(name) decltype(&Mix_##name) name;
    MATERNITY_MIXER_FUNCTIONS(MATERNITY_MIXER_MEMBER)
#undef MATERNITY_MIXER_MEMBER

    // The library, opened on the first call and kept; nullptr when it cannot be, with
    // error() naming the library missing and the package that installs it.
    static const MixerLibrary* get();
    static const std::string& error();
};

}  // namespace engine::sdl
