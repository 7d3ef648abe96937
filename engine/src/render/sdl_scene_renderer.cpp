#include "engine/render/sdl_scene_renderer.h"

#include <cmath>

#include "axis_aligned_copy.h"
#include "engine/render/scene_walker.h"
#include "pixel_snap.h"
#include "surface_copy.h"
#include "triangle_fill.h"

namespace engine::render {

namespace {

SDL_BlendMode sdlBlend(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Blending an opaque picture at full opacity gives its own pixels; SDL's software renderer
// copies (and stretches) far faster without it.
SDL_BlendMode copyBlend(Blend blend, bool opaquePicture, Uint8 alpha) {
    if (blend == Blend::Alpha && opaquePicture && alpha == 255) return SDL_BLENDMODE_NONE;
    return sdlBlend(blend);
}

// SDL's software renderer draws an axis-aligned pair of triangles as a plain copy, which
// loses a quarter turn of the picture; such a quad goes as a fan about its centre instead.
bool quarterTurned(const Quad& q) {
    const float dx = q.corner[1].x - q.corner[0].x;
    const float dy = q.corner[1].y - q.corner[0].y;
    return std::fabs(dx) <= 1e-3f * std::fabs(dy);
}

bool wholePicture(const Quad& q) {
    for (const Vec2& uv : q.uv)
        if ((uv.x != 0 && uv.x != 1) || (uv.y != 0 && uv.y != 1)) return false;
    return true;
}

SDL_Vertex vertex(Vec2 at, SDL_Color c, Vec2 uv) { return SDL_Vertex{{at.x, at.y}, c, {uv.x, uv.y}}; }

PixelRows rowsOf(void* pixels, int pitch, int width, int height) {
    return {static_cast<std::uint32_t*>(pixels), pitch / 4, width, height};
}

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* target, SDL_Surface* softwareSurface)
    : target_(target),
      surface_(softwareSurface),
      copies_(softwareSurface ? std::make_unique<SurfaceCopy>() : nullptr),
      triangles_(softwareSurface ? std::make_unique<TriangleFill>() : nullptr),
      uploads_(target, softwareSurface ? TextureUploads::Access::Readable : TextureUploads::Access::DrawOnly) {}

SdlSceneRenderer::~SdlSceneRenderer() = default;

void SdlSceneRenderer::render(const Scene& scene) {
    // The design fills the viewport (the whole output unless the host letterboxes); the clear
    // blacks out the whole output, bars included.
    SDL_Rect view{};
    SDL_RenderGetViewport(target_, &view);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    walkScene(scene, designToTarget(Director::instance().winSize(), view.w, view.h), Size{float(view.w), float(view.h)},
              *this);
    flush();
    uploads_.dropExpired();
}

void SdlSceneRenderer::quad(const std::shared_ptr<Texture>& texture, const Quad& unsnapped, Blend blend) {
    const auto [t, opaque] = uploads_.get(texture);
    if (!t) return;
    const Quad q = snapUpright(unsnapped);
    if (const auto copy = asCopy(q, texture->width(), texture->height())) {
        flush();
        if (surface_) {
            PixelRows target{}, picture{};
            if (!lockForDrawing(t, target, picture)) return;
            copies_->draw(target, picture, *copy, copyBlend(blend, opaque, q.color.a), q.color);
            SDL_UnlockTexture(t);
            return;
        }
        SDL_SetTextureBlendMode(t, copyBlend(blend, opaque, q.color.a));
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        if (copy->flip == SDL_FLIP_NONE) SDL_RenderCopyF(target_, t, &copy->source, &copy->destination);
        else SDL_RenderCopyExF(target_, t, &copy->source, &copy->destination, 0, nullptr, SDL_RendererFlip(copy->flip));
        return;
    }
    // A part of a picture SDL still draws itself.
    if (surface_ && wholePicture(q)) {
        PixelRows target{}, picture{};
        if (!lockForDrawing(t, target, picture)) return;
        triangles_->draw(target, picture, q,
                         quarterTurned(q) ? TriangleFill::Split::Fan : TriangleFill::Split::Diagonal, sdlBlend(blend));
        SDL_UnlockTexture(t);
        return;
    }
    if (t != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = t;
        batchBlend_ = blend;
    }
    const int base = int(vertices_.size());
    const SDL_Color c{q.color.r, q.color.g, q.color.b, q.color.a};
    for (int i = 0; i < 4; ++i) vertices_.push_back(vertex(q.corner[i], c, q.uv[i]));
    if (!quarterTurned(q)) {
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
        return;
    }
    const FanCentre centre = fanCentre(q);
    vertices_.push_back(vertex(centre.corner, c, centre.uv));
    for (int i : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices_.push_back(base + i);
}

bool SdlSceneRenderer::lockForDrawing(SDL_Texture* texture, PixelRows& target, PixelRows& picture) {
    // What SDL still holds queued lands first.
    flush();
    SDL_RenderFlush(target_);
    void* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    target = rowsOf(surface_->pixels, surface_->pitch, surface_->w, surface_->h);
    picture = rowsOf(pixels, pitch, width, height);
    return true;
}

void SdlSceneRenderer::flush() {
    if (!vertices_.empty()) {
        // The colour is the vertices'; a copy's modulation must not linger on the texture.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
        SDL_SetTextureBlendMode(batchTexture_, sdlBlend(batchBlend_));
        SDL_RenderGeometry(target_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine::render
