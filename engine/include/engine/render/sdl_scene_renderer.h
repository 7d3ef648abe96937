#pragma once

#include <vector>

#include <SDL.h>

#include "engine/director.h"
#include "engine/render/quad.h"
#include "engine/render/texture_uploads.h"
#include "engine/sdl/sdl_library.h"

namespace engine::render {

// Draws a scene through an SDL renderer (the window's): each picture two textured triangles,
// tint and opacity as vertex colour, the design stretched onto the renderer's viewport by
// exact fit. Clears first; presenting is the caller's.
class SdlSceneRenderer : public Renderer, private QuadSink {
public:
    // `target` is a renderer of `sdl`.
    SdlSceneRenderer(const sdl::SdlLibrary& sdl, SDL_Renderer* target);
    ~SdlSceneRenderer() override;
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    void render(const Scene& scene) override;
    const TextureUploads& uploads() const { return uploads_; }

private:
    void quad(const std::shared_ptr<Texture>& texture, const Quad& quad, Blend blend) override;
    void flush();

    const sdl::SdlLibrary& sdl_;
    SDL_Renderer* target_;
    TextureUploads uploads_;
    // Reused from frame to frame: a static scene allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Alpha;
};

}  // namespace engine::render
