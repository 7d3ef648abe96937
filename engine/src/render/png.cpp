#include "engine/render/png.h"

#include <stb/stb_image_write.h>

namespace engine::render {

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, int pitch) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
}

}  // namespace engine::render
