// Reading manifests: frame series, per-frame values, repeats, colours, and the mistakes that must
// stop the build rather than draw the wrong pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "manifest.h"
#include "temp_dir.h"

namespace pictures {
namespace {

// Parses the text as if it came from a file called test.manifest, the name that the expected error
// messages quote. Each call starts with an empty palette, so no colour carries over from one case
// to the next.
std::vector<PictureEntry> read(const std::string& text) {
    std::istringstream in(text);
    std::map<std::string, std::string> palette;
    return read_manifest(in, "test.manifest", palette);
}

std::vector<std::string> files(const std::vector<PictureEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& s : entries) names.push_back(s.file);
    return names;
}

struct SeriesCase {
    std::string name;
    std::string line;
    // Expected file names, in the order the reader must return them; values runs parallel to this
    // list.
    std::vector<std::string> files;
    std::string key;
    std::vector<std::string> values;  // the key's value in each frame
};

void PrintTo(const SeriesCase& c, std::ostream* out) { *out << c.name; }

class ManifestSeries : public testing::TestWithParam<SeriesCase> {};

TEST_P(ManifestSeries, ExpandsFramesWithTheirValues) {
    const SeriesCase& c = GetParam();
    const auto entries = read(c.line);
    EXPECT_EQ(files(entries), c.files);
    // Stops the test on a difference in length, because the loop below indexes values by entry.
    ASSERT_EQ(entries.size(), c.values.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Values are compared as text, so the spelling of a computed number matters: the middle of
        // the ramp must read "0.5", not "0.50".
        EXPECT_EQ(entries[i].text(c.key), c.values[i]) << entries[i].file;
        // The index is the place in the series, not the number in the file name: "R_21.png" is
        // second in its list and has index 1.
        EXPECT_EQ(entries[i].frame_index, static_cast<int>(i));
        EXPECT_EQ(entries[i].frame_count, static_cast<int>(entries.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestSeries,
    testing::Values(
        SeriesCase{
            "single", R"(picture "Panel.png" 760x290 panel label="TOOL TRAY")", {"Panel.png"}, "label", {"TOOL TRAY"}},
        SeriesCase{"ramp",
                   R"(picture "lid_%d.png" 10x10 lid frames=1-3 close=0..1)",
                   {"lid_1.png", "lid_2.png", "lid_3.png"},
                   "close",
                   {"0", "0.5", "1"}},
        SeriesCase{"list in frame order",
                   R"(picture "R_%d.png" 10x10 lid frames=1,21,3 tag=a|b|c)",
                   {"R_1.png", "R_21.png", "R_3.png"},
                   "tag",
                   {"a", "b", "c"}},
        SeriesCase{"stepped range",
                   R"(picture "w (%d).png" 10x10 clock frames=1,2-6/2 hand=15|30|60|90)",
                   {"w (1).png", "w (2).png", "w (4).png", "w (6).png"},
                   "hand",
                   {"15", "30", "60", "90"}},
        SeriesCase{"double dots in the name",
                   R"(picture "G_(%d)..png" 10x10 germ frames=1-2 phase=0)",
                   {"G_(1)..png", "G_(2)..png"},
                   "phase",
                   {"0", "0"}},
        SeriesCase{"quoted bars are text",
                   R"(picture "a_%d.png" 10x10 card frames=1-2 label="a|b")",
                   {"a_1.png", "a_2.png"},
                   "label",
                   {"a|b", "a|b"}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "list in frame order"
        // becomes "list_in_frame_order". The cast is needed because isalnum is undefined for
        // negative char values. Two names that differ only in punctuation would collide.
        std::string n;
        for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// The numbers after N are a list of values, not a range: 2 and 4 give two pictures and no mom3.
// The variable is replaced inside the quoted file name as well as in the plain value.
TEST(ManifestRepeat, ReadsBodyOncePerValue) {
    const auto entries = read(
        "repeat N 2 4\n"
        "picture \"mom${N}_face.png\" 10x20 face variant=${N}\n"
        "end\n");
    EXPECT_EQ(files(entries), (std::vector<std::string>{"mom2_face.png", "mom4_face.png"}));
    EXPECT_EQ(entries[1].number("variant", 0), 4);
    EXPECT_EQ(entries[1].width, 10);
    EXPECT_EQ(entries[1].height, 20);
}

TEST(ManifestColours, ReferencesResolveAcrossFiles) {
    const TempDir temp;
    const std::filesystem::path& dir = temp.path();
    // This file is read first yet uses a colour that only the second one defines, so references
    // can be resolved only once both have been read. The temporary stream closes at the end of the
    // statement, which puts the text on disk before the reader opens it.
    std::ofstream(dir / "a.manifest") << "picture \"x_%d.png\" 4x4 face frames=1-2 skin=@skin|#102030\n";
    std::ofstream(dir / "b.manifest") << "colour skin #f5cdae80\n";
    const auto entries = read_manifest_files({(dir / "a.manifest").string(), (dir / "b.manifest").string()});
    ASSERT_EQ(entries.size(), 2u);
    // Frame 1 takes the palette colour, whose eight digits include an alpha of 0x80. Frame 2 takes
    // the literal with six digits, which must come out opaque.
    EXPECT_EQ(entries[0].colour("skin", {}), (Rgba{0xf5 / 255.0, 0xcd / 255.0, 0xae / 255.0, 0x80 / 255.0}));
    EXPECT_EQ(entries[1].colour("skin", {}), (Rgba{0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0, 1}));
}

struct BadCase {
    std::string name;
    std::string text;
    std::string message;  // part of the error
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class ManifestMistake : public testing::TestWithParam<BadCase> {};

TEST_P(ManifestMistake, IsReportedWithItsLine) {
    const BadCase& c = GetParam();
    try {
        read(c.text);
        // Reached only when the reader accepts the bad text. An exception of another type is not
        // caught below, and GoogleTest reports it as a failure.
        FAIL() << "accepted: " << c.text;
    } catch (const ManifestError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestMistake,
    testing::Values(BadCase{"series without frames", "picture \"a_%d.png\" 4x4 face", "test.manifest:1: a %d name"},
                    BadCase{"frames without series", "\npicture \"a.png\" 4x4 face frames=1-2", "test.manifest:2:"},
                    BadCase{"too few values", "picture \"a_%d.png\" 4x4 face frames=1-3 v=1|2", "2 items for 3"},
                    BadCase{"unknown colour", "picture \"a.png\" 4x4 face skin=@nobody", "unknown colour"},
                    BadCase{"bad size", "picture \"a.png\" 4 face", "bad size"},
                    BadCase{"unclosed quote", "picture \"a.png 4x4 face", "unclosed quote"},
                    BadCase{"backwards range", "picture \"a_%d.png\" 4x4 face frames=5-2", "bad frame range"},
                    BadCase{"repeat left open", "repeat N 1 2\npicture \"a${N}.png\" 4x4 face", "repeat without end"},
                    BadCase{"unknown line", "pictur \"a.png\" 4x4 face", "unknown line"}),
    [](const auto& info) {
        std::string n;
        for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// The two drawings of menu.png sit in different manifests, so the reader has to compare names
// across the whole set and not just within one file.
TEST(ManifestFiles, SameFileDrawnTwiceIsAnError) {
    const TempDir temp;
    const std::filesystem::path& dir = temp.path();
    std::ofstream(dir / "a.manifest") << "picture \"menu.png\" 4x4 round_button\n";
    std::ofstream(dir / "b.manifest")
        << "picture \"m_%d.png\" 4x4 lid frames=1\npicture \"menu.png\" 4x4 round_button\n";
    EXPECT_THROW(read_manifest_files({(dir / "a.manifest").string(), (dir / "b.manifest").string()}), ManifestError);
}

}  // namespace
}  // namespace pictures
