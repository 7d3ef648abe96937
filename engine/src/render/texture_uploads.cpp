#include "engine/render/texture_uploads.h"

#include <algorithm>

namespace engine::render {

namespace {
// Rows converted per update: small enough to stay out of the picture's way in memory.
constexpr std::size_t kBandBytes = 64 * 1024;
}  // namespace

TextureUploads::~TextureUploads() {
    for (auto& [key, entry] : entries_)
        if (entry.upload.texture) sdl_.DestroyTexture(entry.upload.texture);
}

TextureUploads::Upload TextureUploads::get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.upload;
    // Pictures of a replaced scene go before the new ones arrive, not after them.
    if (!uploadedSinceDrop_) {
        uploadedSinceDrop_ = true;
        releaseExpired();
        it = entries_.find(texture.get());
    }
    if (it != entries_.end()) {
        if (it->second.upload.texture) sdl_.DestroyTexture(it->second.upload.texture);
        entries_.erase(it);
    }
    const Upload uploaded = upload(*texture);
    entries_.emplace(texture.get(), Entry{texture, uploaded});
    return uploaded;
}

TextureUploads::Upload TextureUploads::upload(const Texture& texture) {
    const auto& pixels = texture.pixels();
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0 || pixels.size() < std::size_t(w) * h * 4) return {};
    SDL_Texture* t = sdl_.CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return {};
    bool opaque = true;
    for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    // Converted a band of rows at a time: a whole picture's scratch would double the
    // memory an upload needs at its peak.
    const std::size_t rowBytes = std::size_t(w) * 4;
    const int bandRows = int(std::max<std::size_t>(1, kBandBytes / rowBytes));
    std::vector<unsigned char> band(rowBytes * std::size_t(std::min(bandRows, h)));
    for (int y = 0; y < h; y += bandRows) {
        const SDL_Rect rows{0, y, w, std::min(bandRows, h - y)};
        sdl_.ConvertPixels(w, rows.h, SDL_PIXELFORMAT_RGBA32, pixels.data() + rowBytes * std::size_t(y), w * 4,
                           kTextureFormat, band.data(), w * 4);
        sdl_.UpdateTexture(t, &rows, band.data(), w * 4);
    }
    texture.releasePixels();
    return {t, opaque};
}

void TextureUploads::dropExpired() {
    if (!uploadedSinceDrop_) return;
    uploadedSinceDrop_ = false;
    releaseExpired();
}

void TextureUploads::releaseExpired() {
    std::erase_if(entries_, [this](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        if (kv.second.upload.texture) sdl_.DestroyTexture(kv.second.upload.texture);
        return true;
    });
}

}  // namespace engine::render
