/*
 * Keeps one GL texture per live picture, found by the address of its Texture object. A weak
 * reference beside each name tells whether that picture still exists, so the cache never keeps one
 * alive. get() uploads on first use, dropExpired() deletes what dead pictures left behind, and
 * reupload() refills the cache in a new context.
 */
#include "gl_texture_uploads.h"

#include <GLES2/gl2.h>

namespace engine::render {

namespace {

GLuint upload(const Texture& texture) {
    const auto& pixels = texture.pixels();
    const int w = texture.width(), h = texture.height();
    // Four bytes a pixel: 100 x 50 needs 20000. The 0 returned here is cached like any name, so
    // get() doesn't try again for each quad.
    if (w <= 0 || h <= 0 || pixels.size() < std::size_t(w) * h * 4) return 0;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (w > largest || h > largest) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Pictures of any size: ES 2.0 allows that with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of whole RGBA pixels need no padding at 4; at 8, a row of 3 pixels (12 bytes) would be
    // read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL holds its copy now; after a context loss a picture from the pack is decoded again.
    texture.releasePixels();
    return t;
}

void release(GLuint t) {
    if (t) glDeleteTextures(1, &t);
}

}  // namespace

GlTextureUploads::~GlTextureUploads() {
    for (auto& [key, entry] : entries_) release(entry.texture);
}

unsigned GlTextureUploads::get(const std::shared_ptr<Texture>& texture) {
    auto it = entries_.find(texture.get());
    // A new Texture can be allocated at a dead one's address; the expired owner tells them apart
    // and the old name is released.
    if (it != entries_.end() && !it->second.owner.expired()) return it->second.texture;
    if (it != entries_.end()) {
        release(it->second.texture);
        entries_.erase(it);
    }
    uploadedSinceDrop_ = true;
    const GLuint uploaded = upload(*texture);
    entries_.emplace(texture.get(), Entry{texture, uploaded});
    return uploaded;
}

void GlTextureUploads::dropExpired() {
    // Textures of dead pictures stay until the first call that follows a new upload.
    if (!uploadedSinceDrop_) return;
    uploadedSinceDrop_ = false;
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        release(kv.second.texture);
        return true;
    });
}

void GlTextureUploads::reupload() {
    // Nothing is deleted in GL: the old names mean nothing in the new context, or something else.
    // Erasing first leaves only owners that lock() can still reach.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
    for (auto& [key, entry] : entries_) entry.texture = upload(*entry.owner.lock());
}

}  // namespace engine::render
