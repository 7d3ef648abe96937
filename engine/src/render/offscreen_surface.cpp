#include "engine/render/offscreen_surface.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "axis_aligned_copy.h"
#include "engine/director.h"
#include "engine/render/png.h"
#include "engine/render/scene_walker.h"
#include "pixel_snap.h"
#include "quad_fan.h"
#include "software_pictures.h"
#include "surface_copy.h"
#include "triangle_fill.h"

namespace engine::render {

namespace {

constexpr Pixel kOpaqueBlack = 0xff000000u;

Mix mixOf(Blend blend) { return blend == Blend::Additive ? Mix::Add : Mix::Blend; }

// Blending an opaque picture at full opacity gives its own pixels: a plain copy is far faster.
Mix copyMix(Blend blend, bool opaquePicture, unsigned char alpha) {
    if (blend == Blend::Alpha && opaquePicture && alpha == 255) return Mix::Replace;
    return mixOf(blend);
}

}  // namespace

// The surface's pixels and what draws onto them.
struct OffscreenSurface::Drawing final : QuadSink {
    std::vector<Pixel> pixels;
    PixelRows target{};
    SoftwarePictures pictures;
    SurfaceCopy copies;
    TriangleFill triangles;

    void quad(const std::shared_ptr<Texture>& texture, const Quad& unsnapped, Blend blend) override {
        const auto [picture, opaque] = pictures.get(texture);
        if (!picture.pixels) return;
        const Quad q = snapUpright(unsnapped);
        if (const auto copy = asCopy(q, picture.width, picture.height)) {
            copies.draw(target, picture, *copy, copyMix(blend, opaque, q.color.a), q.color);
            return;
        }
        triangles.draw(target, picture, q, quarterTurned(q) ? TriangleFill::Split::Fan : TriangleFill::Split::Diagonal,
                       mixOf(blend));
    }
};

OffscreenSurface::OffscreenSurface(int width, int height)
    : width_(width), height_(height), drawing_(std::make_unique<Drawing>()) {
    // Its bytes counted by int, as the drawing loops and the PNG rows count them.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 / height) return;
    try {
        // With room for a PNG's byte a row, which writing it in place needs.
        drawing_->pixels.assign(std::size_t(width) * height + (height + 3) / 4, kOpaqueBlack);
    } catch (const std::bad_alloc&) {
        return;
    }
    drawing_->target = {drawing_->pixels.data(), width, width, height};
}

OffscreenSurface::~OffscreenSurface() = default;

bool OffscreenSurface::ok() const { return drawing_->target.pixels != nullptr; }

void OffscreenSurface::render(const Scene& scene) {
    if (!ok()) return;
    clear();
    walkScene(scene, designToTarget(Director::instance().winSize(), width_, height_),
              Size{float(width_), float(height_)}, *drawing_);
    drawing_->pictures.dropExpired();
}

void OffscreenSurface::clear() {
    if (!ok()) return;
    // One row filled, the others copied from it: a copy moves many pixels an instruction.
    Pixel* first = drawing_->pixels.data();
    std::fill(first, first + width_, kOpaqueBlack);
    for (int y = 1; y < height_; ++y) std::memcpy(first + std::size_t(y) * width_, first, std::size_t(width_) * 4);
}

Color4B OffscreenSurface::pixel(int x, int y) const {
    if (!ok() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const Pixel p = drawing_->pixels[std::size_t(y) * width_ + x];
    return {static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p >> 16),
            static_cast<unsigned char>(p >> 24)};
}

bool OffscreenSurface::writePng(const std::string& path, const RowObserver& also) const {
    if (!ok()) return false;
    // Moved about while it is written, and back as it was when done.
    return writePngInPlace(path, width_, height_, reinterpret_cast<unsigned char*>(drawing_->pixels.data()), also);
}

std::size_t OffscreenSurface::textureCount() const { return drawing_->pictures.size(); }

namespace {
bool shoot(OffscreenSurface& surface, const Scene* scene, const std::string& path, const RowObserver& also) {
    if (!surface.ok()) return false;
    if (scene) surface.render(*scene);
    else surface.clear();
    return surface.writePng(path, also);
}
}  // namespace

bool writeScreenshot(const Scene* scene, int width, int height, const std::string& path, const RowObserver& also) {
    OffscreenSurface surface(width, height);
    return shoot(surface, scene, path, also);
}

bool ScreenshotWriter::write(const Scene* scene, int width, int height, const std::string& path,
                             const RowObserver& also) {
    if (!surface_ || surface_->width() != width || surface_->height() != height)
        surface_ = std::make_unique<OffscreenSurface>(width, height);
    return shoot(*surface_, scene, path, also);
}

}  // namespace engine::render
