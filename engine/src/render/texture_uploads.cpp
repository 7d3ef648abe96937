#include "engine/render/texture_uploads.h"

namespace engine::render {

TextureUploads::~TextureUploads() {
    for (auto& [key, entry] : entries_)
        if (entry.upload.texture) SDL_DestroyTexture(entry.upload.texture);
}

TextureUploads::Upload TextureUploads::get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.upload;
    if (it != entries_.end()) {
        if (it->second.upload.texture) SDL_DestroyTexture(it->second.upload.texture);
        entries_.erase(it);
    }
    uploadedSinceDrop_ = true;
    const Upload uploaded = upload(*texture);
    entries_.emplace(texture.get(), Entry{texture, uploaded});
    return uploaded;
}

TextureUploads::Upload TextureUploads::upload(const Texture& texture) {
    const auto& pixels = texture.pixels();
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || pixels.size() < std::size_t(w) * h * 4) return {};
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, kTextureFormat,
                          access_ == Access::Readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return {};
    bool opaque = true;
    for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    // Scratch for this upload only: kept, it would stay the size of the largest picture.
    std::vector<unsigned char> converted(pixels.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, kTextureFormat, converted.data(), w * 4);
    SDL_UpdateTexture(t, nullptr, converted.data(), w * 4);
    texture.releasePixels();
    return {t, opaque};
}

void TextureUploads::dropExpired() {
    if (!uploadedSinceDrop_) return;
    uploadedSinceDrop_ = false;
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        if (kv.second.upload.texture) SDL_DestroyTexture(kv.second.upload.texture);
        return true;
    });
}

}  // namespace engine::render
