#include "software_pictures.h"

namespace engine::render {

SoftwarePictures::Picture SoftwarePictures::get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.picture;
    // Pictures of a replaced scene go before the new ones arrive, not after them.
    if (!takenSinceDrop_) {
        takenSinceDrop_ = true;
        releaseExpired();
        it = entries_.find(texture.get());
    }
    if (it != entries_.end()) entries_.erase(it);
    return entries_.emplace(texture.get(), take(texture)).first->second.picture;
}

namespace {

// No pixel is transparent: their bits and-ed together a block at a time (a loop the compiler
// vectorises), stopping at the first block with one.
bool opaque(const Pixel* pixels, std::size_t n) {
    constexpr std::size_t kBlock = 256;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        Pixel all = ~Pixel(0);
        for (std::size_t k = 0; k < kBlock; ++k) all &= pixels[i + k];
        if (all >> 24 != 255) return false;
    }
    for (; i < n; ++i)
        if (pixels[i] >> 24 != 255) return false;
    return true;
}

}  // namespace

SoftwarePictures::Entry SoftwarePictures::take(const std::shared_ptr<Texture>& texture) {
    Entry e{texture, texture->takePixels(), {}};
    const int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || e.rgba.size() < std::size_t(w) * h * 4) return e;
    // The vector's storage comes from operator new, aligned for any pixel.
    Pixel* pixels = reinterpret_cast<Pixel*>(e.rgba.data());
    e.picture = {{pixels, w, w, h}, opaque(pixels, std::size_t(w) * h)};
    return e;
}

void SoftwarePictures::dropExpired() {
    if (!takenSinceDrop_) return;
    takenSinceDrop_ = false;
    releaseExpired();
}

void SoftwarePictures::releaseExpired() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine::render
