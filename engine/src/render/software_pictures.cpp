#include "software_pictures.h"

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
    Entry e{texture, texture->takePixels(), {}};
    const int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || e.rgba.size() < std::size_t(w) * h * 4) return e;
    bool opaque = true;
    for (std::size_t i = 3; i < e.rgba.size() && opaque; i += 4) opaque = e.rgba[i] == 255;
    // The vector's storage comes from operator new, aligned for any pixel.
    e.picture = {{reinterpret_cast<Pixel*>(e.rgba.data()), w, w, h}, opaque};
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
