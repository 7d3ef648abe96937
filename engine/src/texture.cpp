#include "engine/texture.h"

#include <string>
#include <utility>

#include <stb/stb_image.h>

#include "engine/director.h"

namespace engine {

namespace {

// The size in a picture file's header; false when it is no picture stb_image reads.
bool pictureSize(const std::string& bytes, int& w, int& h) {
    int comp = 0;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &w, &h, &comp) == 1;
}

}  // namespace

Texture::Texture(std::string file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height), fromPack_(true) {}

// Pixels given here count as decoded, even an empty set, so pixels() returns them without reading
// a file.
Texture::Texture(std::string file, int width, int height, std::vector<unsigned char> rgba)
    : file_(std::move(file)), width_(width), height_(height), pixels_(std::move(rgba)), decoded_(true) {}

const std::vector<unsigned char>& Texture::pixels() const {
    if (decoded_) return pixels_;
    decoded_ = true;
    int w = 0, h = 0, comp = 0;
    const AssetRead file = Director::instance().readAsset(file_, kMaxAssetFileSize);
    // Its header first: a body of another size is not decoded for nothing.
    unsigned char* data =
        file.status == AssetStatus::Read && pictureSize(file.bytes, w, h) && w == width_ && h == height_
            ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()), int(file.bytes.size()), &w, &h,
                                    &comp, 4)
            : nullptr;
    if (data && w == width_ && h == height_) {
        pixels_.assign(data, data + std::size_t(w) * h * 4);
    } else {
        Director::instance().log("Texture", "picture \"" + file_ + "\" does not decode; drawing nothing");
        broken_ = true;
    }
    stbi_image_free(data);
    return pixels_;
}

void Texture::releasePixels() const {
    if (!reloadable() || !decoded_) return;
    // Assigning {} would keep the capacity: swap with an empty vector to free it.
    std::vector<unsigned char>().swap(pixels_);
    decoded_ = false;
}

std::vector<unsigned char> Texture::takePixels() const {
    pixels();
    if (!reloadable()) return pixels_;
    decoded_ = false;
    return std::exchange(pixels_, {});
}

void TextureCache::removeUnused() {
    // A use count of 1 is the cache's own pointer. Textures held elsewhere stay, as do those that
    // are not reloadable.
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1 && kv.second->reloadable(); });
}

std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    Director& d = Director::instance();
    const PackIndex::Entry* indexed = d.packIndex() ? d.packIndex()->find(file) : nullptr;
    int w = 0, h = 0;
    // A picture the start's check found as indexed has its size in the index: its header
    // is read again only when it is decoded.
    if (indexed && indexed->intact && indexed->isPicture()) {
        w = indexed->width;
        h = indexed->height;
    } else if (const AssetRead read = d.readAsset(file, kMaxAssetFileSize);
               read.status != AssetStatus::Read || !pictureSize(read.bytes, w, h)) {
        if (!indexed || !indexed->isPicture()) {
            d.warn("Texture", "cannot load picture \"" + file + "\"");
            return nullptr;
        }
        // Hit tests and layouts go by a picture's size: it stays right, the picture unseen.
        d.warn("Texture", "cannot load picture \"" + file + "\"; drawing nothing in its indexed size " +
                              std::to_string(indexed->width) + "x" + std::to_string(indexed->height));
        auto placeholder =
            std::make_shared<Texture>(file, indexed->width, indexed->height, std::vector<unsigned char>{});
        textures_.emplace(file, placeholder);
        return placeholder;
    }
    if (w > kMaxTextureSide || h > kMaxTextureSide) {
        d.warn("Texture", "picture \"" + file + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                              ", larger than " + std::to_string(kMaxTextureSide) + " on a side; refused");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(file, w, h);
    textures_.emplace(file, texture);
    return texture;
}

}  // namespace engine
