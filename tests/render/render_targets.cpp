/*
 * Puts the software and the GL renderer behind one interface, so the same test can draw a scene
 * with either and read its pixels. makeTarget chooses the class; callers check ok(), then render,
 * then read pixels.
 */
#include "render_targets.h"

#include <vector>

#include "egl/offscreen_egl.h"
#include "engine/render/gles_scene_renderer.h"
#include "engine/render/offscreen_surface.h"

namespace render_test {

namespace {

using engine::render::Color4B;

class SoftwareTarget final : public RenderTarget {
public:
    SoftwareTarget(int width, int height) : surface_(width, height) {}
    bool ok() const override { return surface_.ok(); }
    void render(const engine::Scene& scene) override { surface_.render(scene); }
    Color4B pixel(int x, int y) const override { return surface_.pixel(x, y); }

private:
    engine::render::OffscreenSurface surface_;
};

// Each render copies the whole surface into pixels_, and pixel() reads that copy without touching
// GL. Before the first render the copy is empty, so render must come first.
class GlesTarget final : public RenderTarget {
public:
    GlesTarget(int width, int height) : context_(width, height), renderer_(width, height) {}
    bool ok() const override { return context_.ok() && renderer_.ok(); }
    void render(const engine::Scene& scene) override {
        renderer_.render(scene);
        pixels_ = context_.readPixels();
    }
    Color4B pixel(int x, int y) const override {
        // A point off the surface reads as transparent black instead of indexing past the copy.
        if (x < 0 || y < 0 || x >= context_.width() || y >= context_.height()) return {0, 0, 0, 0};
        const unsigned char* p = pixels_.data() + (std::size_t(y) * context_.width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    host::OffscreenEgl context_;  // made current before the renderer builds its GL objects
    // Declared after the context, so it is also destroyed before it, while its GL objects still
    // have a context to be deleted in.
    engine::render::GlesSceneRenderer renderer_;
    std::vector<unsigned char> pixels_;
};

}  // namespace

std::string backendName(Backend backend) { return backend == Backend::Gles ? "Gles" : "Software"; }

std::unique_ptr<RenderTarget> makeTarget(Backend backend, int width, int height) {
    if (backend == Backend::Gles) return std::make_unique<GlesTarget>(width, height);
    return std::make_unique<SoftwareTarget>(width, height);
}

}  // namespace render_test
