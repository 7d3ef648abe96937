/*
 * Writes plain PNG files into one temporary folder shared by the whole test process.
 */
#include "test_pictures.h"

#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace test {

TestPictures& TestPictures::instance() {
    static TestPictures pictures;
    return pictures;
}

void TestPictures::add(const std::string& file, int width, int height) {
    const std::filesystem::path path = std::filesystem::path(folder_) / file;
    // The first size given for a name wins; a later call with another size changes nothing.
    if (std::filesystem::exists(path)) return;
    // Four bytes a pixel, all 255, make opaque white.
    const std::vector<unsigned char> pixels(std::size_t(width) * height * 4, 255);
    stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4);
}

}  // namespace test
