#include "test_pictures.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace test {

TestPictures& TestPictures::instance() {
    static TestPictures pictures;
    return pictures;
}

TestPictures::TestPictures() {
    std::string pattern = (std::filesystem::temp_directory_path() / "maternity-pictures-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
}

void TestPictures::add(const std::string& file, int width, int height) {
    const std::filesystem::path path = std::filesystem::path(folder_) / file;
    if (std::filesystem::exists(path)) return;
    const std::vector<unsigned char> pixels(std::size_t(width) * height * 4, 255);
    stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4);
}

}  // namespace test
