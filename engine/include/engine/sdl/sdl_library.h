#pragma once

#include <string>

#include <SDL.h>

namespace engine::sdl {

// Every function of SDL2 that the engine's SDL backends and the window call, as X(Name) for
// SDL_Name. The package's dependency on SDL2, with its least version, is found from these.
// clang-format off
#define MATERNITY_SDL_FUNCTIONS(X) \
    X(InitSubSystem) X(QuitSubSystem) X(Quit) X(GetError) X(SetHint) X(Delay) X(PollEvent) \
    X(WaitEvent) X(CreateWindow) X(DestroyWindow) X(GetWindowSize) X(GetWindowFlags) \
    X(SetWindowFullscreen) X(SetWindowIcon) X(GetDisplayUsableBounds) X(GL_GetProcAddress) \
    X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface) X(CreateRenderer) X(DestroyRenderer) \
    X(GetRendererInfo) X(RenderGetViewport) X(RenderSetViewport) X(RenderReadPixels) \
    X(RenderPresent) X(SetRenderDrawColor) X(RenderClear) X(RenderCopyF) X(RenderCopyExF) \
    X(RenderGeometry) X(CreateTexture) X(DestroyTexture) X(UpdateTexture) X(ConvertPixels) \
    X(SetTextureBlendMode) X(SetTextureColorMod) X(SetTextureAlphaMod) X(RWFromConstMem)
// clang-format on

// SDL2, opened when a window or the sound first needs it rather than linked: it brings some
// fifty shared libraries (X11, Wayland, PulseAudio, D-Bus) whose loading every headless run,
// which opens no window and plays no sound, would otherwise pay at its start.
struct SdlLibrary {
#define MATERNITY_SDL_MEMBER(name) decltype(&SDL_##name) name;
    MATERNITY_SDL_FUNCTIONS(MATERNITY_SDL_MEMBER)
#undef MATERNITY_SDL_MEMBER

    // The library, opened on the first call and kept; nullptr when it cannot be, with
    // error() naming the library missing and the package that installs it.
    static const SdlLibrary* get();
    static const std::string& error();
};

}  // namespace engine::sdl
