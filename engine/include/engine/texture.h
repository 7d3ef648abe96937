#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A picture from the asset pack. Its size is read when it is loaded; the pixels are
// decoded only when something draws it.
class Texture {
public:
    Texture(std::string file, std::string path, int width, int height);
    // Pixels from memory (particle textures embedded in their definitions).
    Texture(std::string file, int width, int height, std::vector<unsigned char> rgba);

    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // RGBA, 8 bits per channel, rows from the top.
    const std::vector<unsigned char>& pixels() const;
    // Lets go of decoded pixels once a renderer holds its own copy; a picture from the pack
    // is decoded again if asked for, one from memory keeps them.
    void releasePixels() const;

private:
    std::string file_;
    std::string path_;
    int width_;
    int height_;
    mutable std::vector<unsigned char> pixels_;
    mutable bool decoded_ = false;
};

class TextureCache {
public:
    // Null (and a log line) when the file is missing or not a picture.
    std::shared_ptr<Texture> load(const std::string& file);
    void removeAll() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
