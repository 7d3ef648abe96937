#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/texture.h"
#include "surface_copy.h"

namespace engine::render {

// The software renderer's pictures: each Texture's decoded pixels, handed over once per
// Texture object. The entries whose Texture has gone (the engine purged its cache, or
// replaced the scene, and the last sprite let go) are released before the next picture is
// taken, so that two scenes' pictures are not held at once, and by dropExpired.
class SoftwarePictures {
public:
    struct Picture {
        PixelRows rows{};     // null pixels when the picture is empty or does not decode
        bool opaque = false;  // no pixel of the picture is transparent
    };
    Picture get(const std::shared_ptr<Texture>& texture);
    // Releases the pictures of Textures that no longer exist; cheap when nothing was taken
    // since the last call.
    void dropExpired();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::vector<unsigned char> rgba;  // the decoded bytes, in the surface's layout already
        Picture picture;
    };
    static Entry take(const std::shared_ptr<Texture>& texture);
    void releaseExpired();

    std::unordered_map<const Texture*, Entry> entries_;
    bool takenSinceDrop_ = false;
};

}  // namespace engine::render
