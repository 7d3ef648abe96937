#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/director.h"
#include "engine/render/quad.h"
#include "engine/render/texture_uploads.h"

namespace engine::render {

struct PixelRows;
class SurfaceCopy;
class TriangleFill;

// Draws a scene through an SDL renderer, a window's or a software one over a surface:
// each picture two textured triangles, tint and opacity as vertex colour, the design
// stretched onto the renderer's viewport by exact fit. Clears first; presenting is the
// caller's. Given the software renderer's own surface (its viewport the whole surface), it
// draws every picture onto it itself, with SDL's pixels at a cost that follows what shows.
class SdlSceneRenderer : public Renderer, private QuadSink {
public:
    explicit SdlSceneRenderer(SDL_Renderer* target, SDL_Surface* softwareSurface = nullptr);
    ~SdlSceneRenderer() override;
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    void render(const Scene& scene) override;
    const TextureUploads& uploads() const { return uploads_; }

private:
    void quad(const std::shared_ptr<Texture>& texture, const Quad& quad, Blend blend) override;
    void flush();
    // The surface's pixels and the texture's, locked until SDL_UnlockTexture, once SDL has
    // drawn what it holds.
    bool lockForDrawing(SDL_Texture* texture, PixelRows& target, PixelRows& picture);

    SDL_Renderer* target_;
    SDL_Surface* surface_;
    // Only with a surface.
    std::unique_ptr<SurfaceCopy> copies_;
    std::unique_ptr<TriangleFill> triangles_;
    TextureUploads uploads_;
    // Reused from frame to frame: a static scene allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
};

}  // namespace engine::render
