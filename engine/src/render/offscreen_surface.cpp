/*
 * Renders scenes into a surface in memory with SDL's software renderer, and reads them back as
 * single pixels or as a PNG file. The surface, the SDL renderer on it and the scene renderer are
 * made in that order, each needing the one before. Drawing ends with a flush, because the readers
 * go straight to the surface's memory. Screenshots use either a surface made for one call or one
 * kept between calls.
 */
#include "engine/render/offscreen_surface.h"

#include <vector>

#include "engine/render/png.h"

namespace engine::render {

OffscreenSurface::OffscreenSurface(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TextureUploads::kTextureFormat);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) scene_ = std::make_unique<SdlSceneRenderer>(renderer_, surface_);
}

OffscreenSurface::~OffscreenSurface() {
    // Reverse order of making: the scene renderer uses renderer_, which in turn draws into
    // surface_.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenSurface::render(const Scene& scene) {
    if (!ok()) return;
    scene_->render(scene);
    // SDL may queue its drawing; without this, pixel() and writePng() could read the surface
    // before it is done.
    SDL_RenderFlush(renderer_);
}

void OffscreenSurface::clear() {
    if (!ok()) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
}

// Outside the surface, or without one, the answer is transparent black. The pitch counts bytes, so
// the row is found before the cast to 32-bit pixels.
Color4B OffscreenSurface::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    Color4B c;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenSurface::writePng(const std::string& path) const {
    if (!surface_) return false;
    // A row at a time: a converted copy of the whole surface would cost its size again.
    PngWriter png(path, width_, height_);
    std::vector<unsigned char> row(std::size_t(width_) * 4);
    const auto* pixels = static_cast<const unsigned char*>(surface_->pixels);
    for (int y = 0; y < height_; ++y) {
        // RGBA32 means the bytes r, g, b, a in memory order on any processor, as the row is handed
        // to the writer.
        SDL_ConvertPixels(width_, 1, surface_->format->format, pixels + std::size_t(y) * surface_->pitch,
                          surface_->pitch, SDL_PIXELFORMAT_RGBA32, row.data(), width_ * 4);
        png.addRow(row.data());
    }
    return png.finish();
}

namespace {
// Without a scene the picture is plain opaque black, still written at full size.
bool shoot(OffscreenSurface& surface, const Scene* scene, const std::string& path) {
    if (!surface.ok()) return false;
    if (scene) surface.render(*scene);
    else surface.clear();
    return surface.writePng(path);
}
}  // namespace

bool writeScreenshot(const Scene* scene, int width, int height, const std::string& path) {
    OffscreenSurface surface(width, height);
    return shoot(surface, scene, path);
}

// The surface is kept for the next call and replaced only when the size changes, which spares the
// setup for repeated screenshots.
bool ScreenshotWriter::write(const Scene* scene, int width, int height, const std::string& path) {
    if (!surface_ || surface_->width() != width || surface_->height() != height)
        surface_ = std::make_unique<OffscreenSurface>(width, height);
    return shoot(*surface_, scene, path);
}

}  // namespace engine::render
