/*
 * Writes a handful of plain PNG files into the process's temporary directory on the first call and
 * returns the same folder path afterwards.
 */
#include "test_pictures.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

void writePicture(const std::filesystem::path& file, int w, int h, unsigned char shade) {
    // One value fills all four channels, alpha included.
    std::vector<unsigned char> rgba(std::size_t(w) * h * 4, shade);
    stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4);
}

}  // namespace

const std::string& testPictures() {
    static const std::string dir = [] {
        const std::filesystem::path& path = processTempDir().path();
        // Shades 40, 80, 120 and 160 tell the frames apart.
        for (int i = 1; i <= 4; ++i) writePicture(path / ("frame_" + std::to_string(i) + ".png"), 2, 2, 40 * i);
        writePicture(path / "original.png", 4, 3, 250);
        return path.string();
    }();
    return dir;
}
