#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/quad.h"
#include "engine/render/sdl_scene_renderer.h"

namespace engine::render {

// A picture in memory drawn with the window's drawing code over SDL's software renderer,
// which draws the pictures onto it itself (SdlSceneRenderer), SDL's pixels at a lower cost.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    void render(const Scene& scene);
    // Fills the picture with black, what a frame without a scene shows.
    void clear();
    // Top-left origin, y down.
    Color4B pixel(int x, int y) const;
    bool writePng(const std::string& path) const;
    // Only valid while ok().
    const TextureUploads& uploads() const { return scene_->uploads(); }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlSceneRenderer> scene_;
};

// Draws the scene (black without one) offscreen at the given size and writes it as PNG.
bool writeScreenshot(const Scene* scene, int width, int height, const std::string& path);

// The screenshots of a run: one surface, kept while the size stays the same, so that the
// pictures are uploaded once and not again for every shot.
class ScreenshotWriter {
public:
    bool write(const Scene* scene, int width, int height, const std::string& path);

private:
    std::unique_ptr<OffscreenSurface> surface_;
};

}  // namespace engine::render
