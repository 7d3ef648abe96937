#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A picture. Its content size is the picture's size in points (one pixel a point); a
// missing picture leaves an empty sprite of size 0.
class Sprite : public Node {
public:
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> create();

    const char* typeName() const override { return "Sprite"; }

    // Replaces the picture; the content size and texture rect follow the new picture.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // File name of the current picture, empty when there is none.
    const std::string& pictureFile() const;

    // Part of the picture shown, in texture pixels from its top left; may reach outside
    // the picture, where it draws transparent. The content size becomes the rect's size.
    Rect textureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
