#pragma once

#include <string>

#include <SDL.h>

namespace host {

// The game's resizable window and its renderer, on a real desktop only: SDL would
// otherwise fall back to drawing offscreen, and a window nobody sees is no window. A size
// of 0 x 0 fits a portrait 3:4 window to the display.
class SdlWindow {
public:
    SdlWindow(int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with SDL's error set, when there is no display.
    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // What the renderer has drawn this frame, read back before it is presented.
    bool saveShot(const std::string& path) const;

private:
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace host
