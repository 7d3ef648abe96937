// The pack holds every picture of the manifests, at the manifests' sizes and in the format their
// names promise, and the list written for the game's own checks names exactly those files.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "manifest.h"

namespace {

std::vector<pictures::PictureEntry> manifest_pictures() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(MATERNITY_PICTURE_MANIFEST_DIR))
        if (entry.path().extension() == ".manifest") paths.push_back(entry.path().string());
    // Directory order is unspecified, so sorting gives the reader the same file order on each run.
    // The files go in together because colours may be defined in another manifest.
    std::sort(paths.begin(), paths.end());
    return pictures::read_manifest_files(paths);
}

// Returns fewer than n bytes when the file is short, and none when it cannot be opened, so the
// comparison with a signature then fails.
std::string head_of(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
}

TEST(PicturePack, HoldsEveryManifestPictureAtItsSize) {
    const auto entries = manifest_pictures();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        const std::string path = std::string(MATERNITY_PACK_DIR) + "/" + entry.file;
        int w = 0, h = 0, channels = 0;
        // Reads the size from the header without decoding the pixels. The first missing picture
        // ends the test.
        ASSERT_TRUE(stbi_info(path.c_str(), &w, &h, &channels)) << "missing or unreadable: \"" << entry.file << "\"";
        EXPECT_EQ(w, entry.width) << entry.file;
        EXPECT_EQ(h, entry.height) << entry.file;
        const bool jpeg = entry.file.ends_with(".jpeg") || entry.file.ends_with(".jpg");
        // stb_image goes by content, not by extension, so a PNG stored under a .jpeg name would
        // pass the checks above; the leading bytes tell them apart.
        EXPECT_EQ(head_of(path, jpeg ? 3 : 8), jpeg ? std::string("\xff\xd8\xff") : std::string("\x89PNG\r\n\x1a\n"))
            << entry.file;
    }
}

TEST(PicturePack, ListNamesExactlyTheManifestPictures) {
    std::set<std::string> expected;
    for (const auto& entry : manifest_pictures()) expected.insert(entry.file);
    std::ifstream list(MATERNITY_PICTURE_LIST);
    ASSERT_TRUE(list) << MATERNITY_PICTURE_LIST;
    // As sets, the two sides ignore order and repeated lines, but a blank line would count as an
    // unexpected name.
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);) listed.insert(line);
    EXPECT_EQ(listed, expected);
}

}  // namespace
