#include "sdl_window.h"

#include <SDL_opengl.h>
#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/png.h"

namespace host {

namespace {

// The desktops the environment points at.
std::string videoDrivers() {
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers = "x11";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// As large as fits the display comfortably, at most the design's own size.
void fitToDisplay(const engine::sdl::SdlLibrary& sdl, int& w, int& h) {
    SDL_Rect usable{0, 0, 768, 1024};
    sdl.GetDisplayUsableBounds(0, &usable);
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

void setIcon(const engine::sdl::SdlLibrary& sdl, SDL_Window* window) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgba(
        stbi_load_from_memory(kIconPng, int(sizeof kIconPng), &w, &h, &channels, 4), stbi_image_free);
    if (!rgba) return;
    SDL_Surface* icon = sdl.CreateRGBSurfaceWithFormatFrom(rgba.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    sdl.SetWindowIcon(window, icon);
    sdl.FreeSurface(icon);
}

// The OpenGL driver's name, or "" when the renderer is not an OpenGL one.
std::string openGLRenderer(const engine::sdl::SdlLibrary& sdl, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (sdl.GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(sdl.GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers that run on the processor.
bool isSoftwareOpenGL(const std::string& driver) {
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (driver.find(software) != std::string::npos) return true;
    return false;
}

std::string describe(const engine::sdl::SdlLibrary& sdl, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (sdl.GetRendererInfo(renderer, &info) != 0) return "unknown";
    const std::string driver = openGLRenderer(sdl, renderer);
    return driver.empty() ? info.name : std::string(info.name) + " (" + driver + ")";
}

}  // namespace

std::string missingDisplay() {
    if (std::getenv("SDL_VIDEODRIVER") || !videoDrivers().empty()) return "";
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

SdlWindow::SdlWindow(const engine::sdl::SdlLibrary& sdl, int width, int height, RendererChoice choice) : sdl_(sdl) {
    if (!std::getenv("SDL_VIDEODRIVER")) sdl_.SetHint(SDL_HINT_VIDEODRIVER, videoDrivers().c_str());
    // The class the desktop matches to the installed launcher (StartupWMClass, Wayland's app id),
    // whatever the program file is called; SDL reads it from the environment.
    setenv("SDL_VIDEO_X11_WMCLASS", "maternity", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "maternity", 0);
    if (sdl_.InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoUp_ = true;
    if (width == 0 || height == 0) fitToDisplay(sdl_, width, height);
    // Made for OpenGL from the start when it may draw: SDL would otherwise re-create the window
    // for it, which the desktop sees as hiding and showing it again.
    const Uint32 openGL = choice == RendererChoice::Software ? 0 : SDL_WINDOW_OPENGL;
    window_ = sdl_.CreateWindow("Maternity", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | openGL);
    if (!window_) return;
    setIcon(sdl_, window_);
    sdl_.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (choice != RendererChoice::Software) {
        renderer_ = sdl_.CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ && choice == RendererChoice::Auto && isSoftwareOpenGL(openGLRenderer(sdl_, renderer_))) {
            sdl_.DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        // The software renderer's frames go to the display as they are; SDL would otherwise
        // hand each one to OpenGL, the very cost the software renderer is there to avoid.
        sdl_.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = sdl_.CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_) rendererName_ = describe(sdl_, renderer_);
}

SdlWindow::~SdlWindow() {
    if (renderer_) sdl_.DestroyRenderer(renderer_);
    if (window_) sdl_.DestroyWindow(window_);
    if (videoUp_) sdl_.QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::toggleFullScreen() {
    const bool full = sdl_.GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl_.SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::saveShot(const std::string& path) const {
    SDL_Rect view{};
    sdl_.RenderGetViewport(renderer_, &view);
    const int w = view.w, h = view.h;
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4);
    if (sdl_.RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
    return engine::render::writePng(path, w, h, rgba.data(), w * 4);
}

}  // namespace host
