#include "sdl_window.h"

#include <SDL_opengl.h>
#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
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

// The generated application icon, as PNG bytes.
constexpr unsigned char kIconPng[] = {
#include "window_icon.inc"
};

void setIcon(SDL_Window* window) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgba(
        stbi_load_from_memory(kIconPng, int(sizeof kIconPng), &w, &h, &channels, 4), stbi_image_free);
    if (!rgba) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The OpenGL driver's name, or "" when the renderer is not an OpenGL one.
std::string openGLRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers that run on the processor.
bool isSoftwareOpenGL(const std::string& driver) {
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
}

std::string describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    const std::string driver = openGLRenderer(renderer);
    return driver.empty() ? info.name : std::string(info.name) + " (" + driver + ")";
}

}  // namespace

SdlWindow::SdlWindow(int width, int height, RendererChoice choice) {
    if (!chooseVideoDriver()) return;
    // The class the desktop matches to the installed launcher (StartupWMClass, Wayland's app id),
    // whatever the program file is called; SDL reads it from the environment.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "maternity", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "maternity", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoUp_ = true;
    if (width == 0 || height == 0) fitToDisplay(width, height);
    // Made for OpenGL from the start when it may draw: SDL would otherwise re-create the window
    // for it, which the desktop sees as hiding and showing it again.
    const Uint32 openGL = choice == RendererChoice::Software ? 0 : SDL_WINDOW_OPENGL;
    window_ = SDL_CreateWindow("Maternity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | openGL);
    if (!window_) return;
    setIcon(window_);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (choice != RendererChoice::Software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ && choice == RendererChoice::Auto && isSoftwareOpenGL(openGLRenderer(renderer_))) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        // The software renderer's frames go to the display as they are; SDL would otherwise
        // hand each one to OpenGL, the very cost the software renderer is there to avoid.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_) rendererName_ = describe(renderer_);
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlWindow::toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::saveShot(const std::string& path) const {
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    const int w = view.w, h = view.h;
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
    return engine::render::writePng(path, w, h, rgba.data(), w * 4);
}

}  // namespace host
