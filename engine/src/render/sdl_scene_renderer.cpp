/*
 * Draws a scene through SDL's renderer, as straight copies where a quad allows it and as batches
 * of textured triangles elsewhere. render clears the target, walks the scene with itself as the
 * receiver and flushes what is left; quad either copies at once or appends to a batch sharing one
 * texture and blend mode. A batch is held back, so it must be flushed before a direct copy or a
 * change of texture or blend, or overlapping quads would be drawn in the wrong order.
 */
#include "engine/render/sdl_scene_renderer.h"

#include "axis_aligned_copy.h"
#include "engine/render/scene_walker.h"
#include "pixel_snap.h"
#include "quad_fan.h"

namespace engine::render {

namespace {

SDL_BlendMode sdlBlend(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Blending an opaque picture at full opacity gives its own pixels; SDL copies (and
// stretches) far faster without it.
SDL_BlendMode copyBlend(Blend blend, bool opaquePicture, Uint8 alpha) {
    // An additive picture keeps its blend mode even when opaque at alpha 255, because it must add
    // to the pixels beneath.
    if (blend == Blend::Alpha && opaquePicture && alpha == 255) return SDL_BLENDMODE_NONE;
    return sdlBlend(blend);
}

SDL_Vertex vertex(Vec2 at, SDL_Color c, Vec2 uv) { return SDL_Vertex{{at.x, at.y}, c, {uv.x, uv.y}}; }

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(const sdl::SdlLibrary& sdl, SDL_Renderer* target)
    : sdl_(sdl), target_(target), uploads_(sdl, target) {}

// The SDL renderer must still exist at this point, as uploads_ destroys the textures it made on
// it.
SdlSceneRenderer::~SdlSceneRenderer() = default;

void SdlSceneRenderer::render(const Scene& scene) {
    // The design fills the viewport (the whole output unless the host letterboxes); the clear
    // blacks out the whole output, bars included.
    SDL_Rect view{};
    sdl_.RenderGetViewport(target_, &view);
    sdl_.SetRenderDrawColor(target_, 0, 0, 0, 255);
    sdl_.RenderClear(target_);
    walkScene(scene, designToTarget(Director::instance().winSize(), view.w, view.h), Size{float(view.w), float(view.h)},
              *this);
    // The last batch is still pending after the walk and holds a raw texture pointer, so it is
    // drawn before dropExpired can destroy textures.
    flush();
    uploads_.dropExpired();
}

void SdlSceneRenderer::quad(const std::shared_ptr<Texture>& texture, const Quad& unsnapped, Blend blend) {
    const auto [t, opaque] = uploads_.get(texture);
    if (!t) return;
    const Quad q = snapUpright(unsnapped);
    if (const auto copy = asCopy(q, texture->width(), texture->height())) {
        flush();
        sdl_.SetTextureBlendMode(t, copyBlend(blend, opaque, q.color.a));
        sdl_.SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        sdl_.SetTextureAlphaMod(t, q.color.a);
        const SDL_Rect source{copy->source.x, copy->source.y, copy->source.w, copy->source.h};
        const Rect& d = copy->destination;
        const SDL_FRect destination{d.origin.x, d.origin.y, d.size.width, d.size.height};
        const int flip = (copy->flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy->flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE) sdl_.RenderCopyF(target_, t, &source, &destination);
        else sdl_.RenderCopyExF(target_, t, &source, &destination, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    // A flush leaves batchTexture_ null and t is not, so the next batch starts here whatever
    // batchBlend_ still holds.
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
    // The centre is the quad's fifth vertex, index 4 below. With one four-vertex quad already
    // batched, base is 4, the centre sits at 8 and the first triangle is 8, 4, 5.
    const FanCentre centre = fanCentre(q);
    vertices_.push_back(vertex(centre.corner, c, centre.uv));
    for (int i : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) indices_.push_back(base + i);
}

void SdlSceneRenderer::flush() {
    if (!vertices_.empty()) {
        // The colour is the vertices'; a copy's modulation must not linger on the texture.
        sdl_.SetTextureColorMod(batchTexture_, 255, 255, 255);
        sdl_.SetTextureAlphaMod(batchTexture_, 255);
        sdl_.SetTextureBlendMode(batchTexture_, sdlBlend(batchBlend_));
        sdl_.RenderGeometry(target_, batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                            int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace engine::render
