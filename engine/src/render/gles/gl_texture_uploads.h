#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/texture.h"

namespace engine::render {

// The GL textures of the engine's pictures, uploaded once per Texture object, as the
// software renderer's TextureUploads keeps its SDL textures; after a context loss every
// picture still alive is uploaded again (decoded again from its file: the Texture lets go
// of its pixels once GL holds them).
class GlTextureUploads {
public:
    GlTextureUploads() = default;
    ~GlTextureUploads();
    GlTextureUploads(const GlTextureUploads&) = delete;
    GlTextureUploads& operator=(const GlTextureUploads&) = delete;

    // 0 when the picture is empty or too large for the device.
    unsigned get(const std::shared_ptr<Texture>& texture);
    // Deletes the textures of pictures that no longer exist; cheap when nothing was
    // uploaded since the last call.
    void dropExpired();
    // The old context took every texture with it: uploads the live pictures into the
    // current one and forgets the rest.
    void reupload();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        unsigned texture = 0;
    };

    std::unordered_map<const Texture*, Entry> entries_;
    bool uploadedSinceDrop_ = false;
};

}  // namespace engine::render
