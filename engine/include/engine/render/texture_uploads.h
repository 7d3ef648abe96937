#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/sdl/sdl_library.h"
#include "engine/texture.h"

namespace engine::render {

// An SDL renderer's copies of the engine's pictures, uploaded once per Texture object, which
// then lets go of its decoded pixels. The entries whose Texture has gone (the engine
// purged its cache, or replaced the scene, and the last sprite let go) are released before
// the next upload, so that two scenes' pictures are not held at once, and by dropExpired.
class TextureUploads {
public:
    // The format SDL's software blitters handle fastest.
    static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

    TextureUploads(const sdl::SdlLibrary& sdl, SDL_Renderer* renderer) : sdl_(sdl), renderer_(renderer) {}
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    struct Upload {
        SDL_Texture* texture = nullptr;  // null when the picture is empty or cannot be uploaded
        bool opaque = false;             // no pixel of the picture is transparent
    };
    Upload get(const std::shared_ptr<Texture>& texture);
    // Releases the uploads of Textures that no longer exist; cheap when nothing was uploaded
    // since the last call.
    void dropExpired();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        Upload upload;
    };
    Upload upload(const Texture& texture);
    void releaseExpired();

    const sdl::SdlLibrary& sdl_;
    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    bool uploadedSinceDrop_ = false;
};

}  // namespace engine::render
