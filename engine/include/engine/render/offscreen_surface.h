#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/png.h"
#include "engine/render/quad.h"

namespace engine {
class Scene;
}

namespace engine::render {

// A picture in memory that the software renderer draws scenes onto: the pixels SDL's
// software renderer draws for the same scene, with loops of our own that cost what shows.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    // False when the size is empty or its pixels could not be had.
    bool ok() const;
    int width() const { return width_; }
    int height() const { return height_; }

    // Black first, then the scene stretched over the whole surface by exact fit.
    void render(const Scene& scene);
    // Fills the picture with black, what a frame without a scene shows.
    void clear();
    // Top-left origin, y down.
    Color4B pixel(int x, int y) const;
    // `also`, when set, sees each row as it is written.
    bool writePng(const std::string& path, const RowObserver& also = {}) const;
    // The pictures the surface holds.
    std::size_t textureCount() const;

private:
    struct Drawing;
    int width_;
    int height_;
    std::unique_ptr<Drawing> drawing_;
};

// Draws the scene (black without one) offscreen at the given size and writes it as PNG;
// `also`, when set, sees each row as it is written.
bool writeScreenshot(const Scene* scene, int width, int height, const std::string& path, const RowObserver& also = {});

// The screenshots of a run: one surface, kept while the size stays the same, so that the
// pictures are taken once and not again for every shot.
class ScreenshotWriter {
public:
    bool write(const Scene* scene, int width, int height, const std::string& path, const RowObserver& also = {});

private:
    std::unique_ptr<OffscreenSurface> surface_;
};

}  // namespace engine::render
