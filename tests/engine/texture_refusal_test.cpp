/*
 * Feeds the director's texture cache PNG files that it must turn down or can only half use, and
 * checks both the result and what gets logged. The fixture points the director at a temporary
 * asset folder and collects log lines in logs. Oversized pictures are faked with a bare header and
 * yield no texture, while a truncated file yields a texture with a size but no pixels.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/texture.h"

namespace {

namespace fs = std::filesystem;

// Most significant byte first: 13 becomes 00 00 00 0D.
void putBigEndian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

// The signature and a header chunk alone: enough for the size to be read, nothing to decode.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string out = "\x89PNG\r\n\x1a\n";
    putBigEndian(out, 13);
    out += "IHDR";
    putBigEndian(out, w);
    putBigEndian(out, h);
    // The explicit length keeps the zero bytes; without it the string would end after 08 06.
    out += std::string("\x08\x06\x00\x00\x00", 5);
    putBigEndian(out, 0);  // the checksum goes unchecked by the size probe
    return out;
}

class TextureRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("texture-refusal-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        engine::Director& d = engine::Director::instance();
        d.reset();
        engine::Services services;
        services.logSink = [this](engine::LogLevel, std::string_view tag, std::string_view text) {
            logs.push_back(std::string(tag) + ": " + std::string(text));
        };
        d.setServices(std::move(services));
        d.setAssetRoot(dir_.string());
    }
    void TearDown() override {
        // The sink captures this, so it is removed before the fixture goes away.
        engine::Director::instance().setServices({});
        engine::Director::instance().reset();
        fs::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before a test loads the file.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    static engine::TextureCache& cache() { return engine::Director::instance().textureCache(); }

    fs::path dir_;
    std::vector<std::string> logs;
};

TEST_F(TextureRefusal, APictureLargerThanTheEngineTakesIsRefusedByName) {
    write("huge.png", pngHeader(16384, 16384));
    // One pixel too wide but only one high: a single side over the limit is enough.
    write("wide.png", pngHeader(engine::kMaxTextureSide + 1, 1));
    for (const char* file : {"huge.png", "wide.png"}) {
        SCOPED_TRACE(file);
        logs.clear();
        EXPECT_EQ(cache().load(file), nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(file), std::string::npos) << logs[0];
    }
}

TEST_F(TextureRefusal, ABodyThatDoesNotDecodeKeepsItsSizeDrawsNothingAndLogsOnce) {
    std::vector<unsigned char> rgba(8 * 8 * 4, 200);
    const fs::path whole = dir_ / "whole.png";
    stbi_write_png(whole.string().c_str(), 8, 8, 4, rgba.data(), 8 * 4);
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The signature (8 bytes) and header chunk (25) fit in 40, leaving 7 bytes of the next chunk:
    // the size is readable, the picture data is gone.
    write("damaged.png", bytes.substr(0, 40));

    auto texture = cache().load("damaged.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), (engine::Size{8, 8}));
    EXPECT_TRUE(texture->pixels().empty());
    EXPECT_TRUE(texture->pixels().empty());
    // Neither a renderer letting go of pixels nor a scene replacement tries it again.
    texture->releasePixels();
    EXPECT_TRUE(texture->pixels().empty());
    // The test's own reference has to go first, or removeUnused would find the texture still in
    // use.
    texture.reset();
    cache().removeUnused();
    EXPECT_TRUE(cache().load("damaged.png")->pixels().empty());
    // One line covers all four requests for pixels above, the one after the reload included.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("damaged.png"), std::string::npos) << logs[0];
    EXPECT_EQ(cache().load("whole.png")->pixels().size(), rgba.size());
}

}  // namespace
