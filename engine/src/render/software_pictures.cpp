#include "software_pictures.h"

#include <cstring>

namespace engine::render {

SoftwarePictures::Picture SoftwarePictures::get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.picture;
    // Pictures of a replaced scene go before the new ones arrive, not after them.
    if (!copiedSinceDrop_) {
        copiedSinceDrop_ = true;
        releaseExpired();
        it = entries_.find(texture.get());
    }
    if (it != entries_.end()) entries_.erase(it);
    return entries_.emplace(texture.get(), copy(texture)).first->second.picture;
}

SoftwarePictures::Entry SoftwarePictures::copy(const std::shared_ptr<Texture>& texture) {
    Entry e{texture, {}, {}};
    const auto& rgba = texture->pixels();
    const int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || rgba.size() < std::size_t(w) * h * 4) return e;
    // The decoded bytes are already in the surface's layout.
    e.pixels.resize(std::size_t(w) * h);
    std::memcpy(e.pixels.data(), rgba.data(), e.pixels.size() * sizeof(Pixel));
    texture->releasePixels();
    bool opaque = true;
    for (std::size_t i = 0; i < e.pixels.size() && opaque; ++i) opaque = e.pixels[i] >> 24 == 255;
    e.picture = {{e.pixels.data(), w, w, h}, opaque};
    return e;
}

void SoftwarePictures::dropExpired() {
    if (!copiedSinceDrop_) return;
    copiedSinceDrop_ = false;
    releaseExpired();
}

void SoftwarePictures::releaseExpired() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine::render
