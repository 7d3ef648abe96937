#pragma once

#include <SDL_mixer.h>

namespace engine::sdl {

// SDL_mixer, loaded when audio is first opened rather than when the program starts: the
// mixer and its decoders are a score of shared libraries whose loading and set-up cost a
// headless run, which never plays a sound, more than its frames.
struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;

    // The library, loaded on the first call and kept; nullptr when it cannot be loaded.
    static const MixerLibrary* get();
};

}  // namespace engine::sdl
