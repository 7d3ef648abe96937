#include "engine/render/png.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// zlib's fastest level in place of the writer's own deflate, which costs many times the
// drawing of the frame for files hardly smaller.
unsigned char* deflateFast(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, uLong(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = int(size);
    return out;
}

}  // namespace

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS deflateFast
#include <stb/stb_image_write.h>

namespace engine::render {

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch) {
    // One filter for every row: the writer's search over five filters per row is slow.
    stbi_write_force_png_filter = 2;
    return stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
}

}  // namespace engine::render
