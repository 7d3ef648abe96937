/*
 * Reads the framebuffer into tightly packed RGBA rows and turns them over, as GL delivers the
 * bottom row first.
 */
#include "engine/render/gl_read_back.h"

#include <algorithm>
#include <cstddef>

#include <GLES2/gl2.h>

namespace engine::render {

std::vector<unsigned char> readBackRgba(int width, int height) {
    const std::size_t pitch = std::size_t(width) * 4;
    std::vector<unsigned char> rgba(pitch * std::size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // With an odd height the middle row stays: of 5, rows 0 and 1 swap with 4 and 3.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = rgba.data() + std::size_t(y) * pitch;
        unsigned char* bottom = rgba.data() + std::size_t(height - 1 - y) * pitch;
        std::swap_ranges(top, top + pitch, bottom);
    }
    return rgba;
}

}  // namespace engine::render
