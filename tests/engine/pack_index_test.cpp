/*
 * Builds a small asset folder and checks the index made from it: scanning, writing as text,
 * parsing back, and checking the files against it. A folder whose index is absent or malformed
 * must be refused with an error that names the folder. The later tests hand the index to the
 * shared director and then change or remove a picture, to see that sprites keep the indexed size
 * and draw nothing. Order matters throughout: the scan comes before the damage, since a scan made
 * afterwards would describe the damaged files.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/folder_assets.h"
#include "engine/pack_index.h"
#include "engine/sprite.h"

namespace {

namespace fs = std::filesystem;
using engine::PackIndex;

class PackIndexTest : public ::testing::Test {
protected:
    // Unlike a finished pack, the folder holds no pack.index; tests scan it in memory or write an
    // index file themselves.
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("pack-index-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        std::vector<unsigned char> rgba(6 * 4 * 4, 90);
        stbi_write_png((dir / "card.png").string().c_str(), 6, 4, 4, rgba.data(), 6 * 4);
        std::ofstream(dir / "tune.mp3", std::ios::binary) << std::string(300, 'x');
        std::ofstream(dir / "sub" / "fx.plist") << "<plist/>";
    }
    // The director is reset first because some tests leave it pointing at this folder.
    void TearDown() override {
        engine::Director::instance().reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(PackIndexTest, ScansEveryFileWithPictureSizesAndReadsBackWhatItWrote) {
    PackIndex index = PackIndex::scan(dir);
    ASSERT_EQ(index.entries().size(), 3u);
    const PackIndex::Entry* card = index.find("card.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width, 6);
    EXPECT_EQ(card->height, 4);
    EXPECT_EQ(index.find("tune.mp3")->bytes, 300u);
    EXPECT_FALSE(index.find("tune.mp3")->isPicture());
    ASSERT_NE(index.find("sub/fx.plist"), nullptr);

    std::string error;
    // The two indexes are compared through their text, so whatever the text carries must survive
    // being written and parsed.
    const auto reread = PackIndex::parse(index.text(), error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->text(), index.text());
    EXPECT_TRUE(index.check(engine::FolderAssets(dir)).empty());
}

TEST_F(PackIndexTest, AFolderWithoutAnIndexOrWithADamagedOneIsNotAPack) {
    // An empty text stands for no index file at all. That case must stay first: the files written
    // by the others are overwritten from case to case but never removed.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no index", ""},
        {"another file", "hello\n"},
        {"an entry without its length", "maternity asset pack index 1\ncard.png\n"},
        {"a length that is no number", "maternity asset pack index 1\ncard.png\tmany\n"},
        {"a picture size that is no size", "maternity asset pack index 1\ncard.png\t3\t0x4\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        if (!text.empty()) std::ofstream(dir / PackIndex::kFileName) << text;
        std::string error;
        EXPECT_FALSE(PackIndex::read(engine::FolderAssets(dir), error));
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    }
}

TEST_F(PackIndexTest, TellsEveryMissingOrDamagedFile) {
    PackIndex index = PackIndex::scan(dir);
    fs::remove(dir / "tune.mp3");
    std::vector<unsigned char> rgba(4 * 6 * 4, 90);
    stbi_write_png((dir / "card.png").string().c_str(), 4, 6, 4, rgba.data(), 4 * 4);  // same length, turned
    // 15 bytes in place of the 8 that were indexed.
    std::ofstream(dir / "sub" / "fx.plist") << "<plist></plist>";
    const std::vector<std::string> problems = index.check(engine::FolderAssets(dir));
    // One problem for each of the three files, in order of their names: card.png, sub/fx.plist,
    // tune.mp3.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("\"card.png\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("\"sub/fx.plist\""), std::string::npos) << problems[1];
    EXPECT_EQ(problems[2], "\"tune.mp3\" is missing");
}

// Layouts and hit tests go by a picture's size: a missing one keeps the size the index gives.
TEST_F(PackIndexTest, AMissingPictureDrawsNothingButKeepsItsIndexedSize) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setAssetRoot(dir.string());
    director.setPackIndex(PackIndex::scan(dir));
    // Removed after the scan, so the index is the only place left that knows the size 6x4.
    fs::remove(dir / "card.png");
    auto sprite = engine::Sprite::create("card.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{6, 4}));
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_TRUE(sprite->texture()->pixels().empty());
    // With neither a file nor an index entry there is no size to keep, so the sprite gets no
    // texture at all, unlike the missing but indexed picture above.
    EXPECT_EQ(engine::Sprite::create("never-indexed.png")->texture(), nullptr);
}

// Loads trust the start's check for a picture's size; one changed after it still draws nothing
// rather than pixels of another size.
TEST_F(PackIndexTest, APictureChangedAfterTheCheckKeepsItsIndexedSizeAndDrawsNothing) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setAssetRoot(dir.string());
    PackIndex index = PackIndex::scan(dir);
    // The check runs on the sound file, and the index is moved into the director only afterwards,
    // so what the director holds has already passed the check.
    ASSERT_TRUE(index.check(engine::FolderAssets(dir)).empty());
    EXPECT_TRUE(index.find("card.png")->intact);
    director.setPackIndex(std::move(index));
    // The replacement is 4x6, as many pixels as the 6x4 original but turned, so its own size would
    // show if the loader took it from the file.
    std::vector<unsigned char> rgba(4 * 6 * 4, 90);
    stbi_write_png((dir / "card.png").string().c_str(), 4, 6, 4, rgba.data(), 4 * 4);
    auto sprite = engine::Sprite::create("card.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{6, 4}));
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_TRUE(sprite->texture()->pixels().empty());
}

}  // namespace
