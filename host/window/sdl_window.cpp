#include "sdl_window.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/png.h"

namespace host {

namespace {

// The desktops the environment points at.
bool chooseVideoDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return true;
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers = "x11";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

// As large as fits the display comfortably, at most the design's own size.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable{0, 0, 768, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(1024, usable.h * 9 / 10);
    w = h * 3 / 4;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 4 / 3;
    }
}

}  // namespace

SdlWindow::SdlWindow(int width, int height) {
    if (!chooseVideoDriver() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoUp_ = true;
    if (width == 0 || height == 0) fitToDisplay(width, height);
    window_ = SDL_CreateWindow("Maternity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::saveShot(const std::string& path) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
    return engine::render::writePng(path, w, h, rgba.data(), w * 4);
}

}  // namespace host
