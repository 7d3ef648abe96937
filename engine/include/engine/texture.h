#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The largest side of a picture the engine takes: a bigger one would cost more memory than
// any picture of the game needs (a 69-byte file may declare 16384 x 16384).
inline constexpr int kMaxTextureSide = 4096;

// A picture from the asset pack. Its size is read when it is loaded; the pixels are
// decoded only when something draws it.
class Texture {
public:
    // A picture of the pack, read through the director's assets when it is decoded.
    Texture(std::string file, int width, int height);
    // Pixels from memory (particle textures embedded in their definitions).
    Texture(std::string file, int width, int height, std::vector<unsigned char> rgba);

    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // RGBA, 8 bits per channel, rows from the top. Empty, and one log line naming the file,
    // when the body does not decode to the size read at load: the picture then draws nothing
    // but keeps its size.
    const std::vector<unsigned char>& pixels() const;
    // Lets go of decoded pixels once a renderer holds its own copy; a picture from the pack
    // is decoded again if asked for, one from memory keeps them.
    void releasePixels() const;
    // The decoded pixels handed over to a renderer that keeps them as its own copy, which
    // saves copying them: a picture from the pack is decoded again if asked for, one from
    // memory keeps its pixels and hands over a copy.
    std::vector<unsigned char> takePixels() const;
    // From a file that decodes (or has not been tried yet): loading it again gives the same.
    bool reloadable() const { return fromPack_ && !broken_; }

private:
    std::string file_;
    int width_;
    int height_;
    bool fromPack_ = false;  // false for pixels from memory
    mutable std::vector<unsigned char> pixels_;
    mutable bool decoded_ = false;
    // The body did not decode: it is not tried again, so its log line comes once.
    mutable bool broken_ = false;
};

class TextureCache {
public:
    // Null (and a log line) when the file is missing, not a picture, or larger than
    // kMaxTextureSide on a side; a picture of the pack index that cannot be loaded comes as
    // one of its indexed size that draws nothing (and a log line).
    std::shared_ptr<Texture> load(const std::string& file);
    void removeAll() { textures_.clear(); }
    // Drops the pictures nothing else holds that can be loaded again from their file.
    void removeUnused();
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
