/*
 * Gives a node a texture and the part of it to show. A file name is resolved through the
 * director's texture cache, and the node's content size follows the chosen rectangle.
 */
#include "engine/sprite.h"

#include "engine/director.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create() { return std::unique_ptr<Sprite>(new Sprite()); }

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = create();
    sprite->setTexture(file);
    return sprite;
}

void Sprite::setTexture(const std::string& file) { setTexture(Director::instance().textureCache().load(file)); }

// A new texture resets the rectangle to the whole picture, so a partial one must be set
// afterwards. Null is accepted and leaves a default rectangle.
void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setTextureRect(texture_ ? Rect(0, 0, float(texture_->width()), float(texture_->height())) : Rect());
}

const std::string& Sprite::pictureFile() const {
    // Being static, the empty string outlives the call and can be returned by reference.
    static const std::string none;
    return texture_ ? texture_->file() : none;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

}  // namespace engine
