#pragma once

#include <string>

#include <SDL.h>

#include "engine/sdl/sdl_library.h"

namespace host {

// Which of SDL's renderers draws the window. Auto takes the graphics card's, unless the only
// OpenGL is a software one: SDL's own software renderer then draws the same frames for a
// fraction of the processor time.
enum class RendererChoice { Auto, Accelerated, Software };

// Why there is no desktop to open a window on, from the environment; empty when DISPLAY or
// WAYLAND_DISPLAY (or SDL_VIDEODRIVER) names one.
std::string missingDisplay();

// The game's resizable window with its icon and its renderer, on a real desktop only: SDL
// would otherwise fall back to drawing offscreen, and a window nobody sees is no window. A
// size of 0 x 0 fits a portrait 3:4 window to the display.
class SdlWindow {
public:
    SdlWindow(const engine::sdl::SdlLibrary& sdl, int width, int height, RendererChoice renderer);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with SDL's error set, when the display cannot be opened.
    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's name of the renderer and, for OpenGL, the driver's.
    const std::string& rendererName() const { return rendererName_; }

    void toggleFullScreen();
    // What the renderer has drawn this frame inside its viewport, read back before it is
    // presented.
    bool saveShot(const std::string& path) const;

private:
    const engine::sdl::SdlLibrary& sdl_;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererName_;
};

}  // namespace host
