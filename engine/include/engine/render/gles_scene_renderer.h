#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/render/quad.h"

namespace engine::render {

class GlProgram;
class GlTextureUploads;

// Draws a scene with OpenGL ES 2.0 into whatever context is current on the calling thread,
// over its whole default framebuffer: the software renderer's pictures (exact fit, tint
// and opacity as vertex colour, the same blending), quads batched while texture and
// blending stay the same. Creating, making current and presenting the context is the
// host's. Plain ES 2.0 with buffer objects only, so that it runs on WebGL 1 as well.
class GlesSceneRenderer : public Renderer, private QuadSink {
public:
    // Needs the context current; the surface size is in pixels.
    GlesSceneRenderer(int width, int height);
    // Releases its GL objects in the current context.
    ~GlesSceneRenderer() override;
    GlesSceneRenderer(const GlesSceneRenderer&) = delete;
    GlesSceneRenderer& operator=(const GlesSceneRenderer&) = delete;

    // False when the shaders could not be built: nothing is drawn.
    bool ok() const;
    void resize(int width, int height);
    void render(const Scene& scene) override;
    // The old context has gone, and every GL object with it: builds them again in the
    // current one and uploads every picture still alive again.
    void restoreContext() override;
    // Pictures held on the GPU.
    std::size_t textureCount() const;
    // Draw calls of the last frame.
    std::size_t drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v;
        unsigned char r, g, b, a;
    };

    void quad(const std::shared_ptr<Texture>& texture, const Quad& quad, Blend blend) override;
    void createBuffers();
    void bindState();
    void flush();

    int width_;
    int height_;
    std::unique_ptr<GlProgram> program_;
    std::unique_ptr<GlTextureUploads> uploads_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    // Reused from frame to frame: a static scene allocates nothing.
    std::vector<Vertex> vertices_;
    unsigned batchTexture_ = 0;
    Blend batchBlend_ = Blend::Alpha;
    std::size_t drawCalls_ = 0;
};

}  // namespace engine::render
