// The pack's files through the asset seam, from a folder and from a zip archive: what opens as a
// pack, and what the check at start names in each kind of damage.

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/asset_pack.h"
#include "engine/director.h"
#include "engine/folder_assets.h"
#include "pack_archive.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetStatus;

// Reads in binary mode so that the archive's bytes come back unchanged. A file that cannot be
// opened gives an empty string rather than an error.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads an unsigned number stored lowest byte first, as zip headers store theirs, by starting from
// the highest byte and shifting. With bytes 2C 01 and a length of 2, v becomes 1, then 1 * 256 +
// 0x2C = 300. The cast to uint8_t keeps a char of 0x80 or more from being sign-extended over the
// higher bits.
std::uint32_t little(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

// Overwrites four bytes in place, lowest first. The string keeps its length, so offsets already
// taken with entryOf or dataOf stay valid.
void putLittle(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// Where a member's entry sits in the central directory and its local header in the archive.
struct Entry {
    // Both are byte offsets from the start of the archive.
    std::size_t central, local;
};

// Walks the central directory from its first entry. Each entry has 46 fixed bytes, followed by the
// name, the extra field and the comment, whose lengths stand at 28, 30 and 32; the offset of the
// local header stands at 42. The loop ends only on a match, so the name must be that of a member,
// with its folder if the archive was written with one.
Entry entryOf(const std::string& zip, const std::string& name) {
    // The end record is searched from the back because it closes the archive, while the same four
    // bytes could turn up by chance in a member's data. Its field at 16 holds the offset of the
    // central directory.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    std::size_t at = little(zip, end + 16, 4);
    for (;;) {
        const std::size_t nameLength = little(zip, at + 28, 2);
        if (zip.compare(at + 46, nameLength, name) == 0) return {at, little(zip, at + 42, 4)};
        at += 46 + nameLength + little(zip, at + 30, 2) + little(zip, at + 32, 2);
    }
}

// The start of a member's data.
std::size_t dataOf(const std::string& zip, const std::string& name) {
    // The name and extra lengths are taken from the local header, not the central entry, because
    // the two extra fields may differ in length. After 30 fixed bytes come the name and the extra
    // field, then the data.
    const std::size_t local = entryOf(zip, name).local;
    return local + 30 + little(zip, local + 26, 2) + little(zip, local + 28, 2);
}

// Keeps a small pack in a scratch folder: one picture, one tune, one file in a subfolder, and
// their index. The members are public because the damage cases reach them through a reference to
// this class from lambdas.
class AssetPackTest : public ::testing::Test {
public:
    // Also called by hand between the damage cases, so it clears whatever an earlier round left
    // and builds everything again. The process id in the folder's name keeps test processes
    // running side by side apart.
    void SetUp() override {
        pack = (dir = fs::path(testing::TempDir()) / ("asset-pack-" + std::to_string(getpid()))) / "pack";
        dir = fs::path(testing::TempDir()) / ("asset-pack-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(pack / "sub");
        // 6 by 4 pixels of 4 bytes each, 96 bytes in all; 6 * 4 below is the length of one row in
        // bytes.
        std::vector<unsigned char> rgba(6 * 4 * 4, 90);
        stbi_write_png((pack / "card.png").c_str(), 6, 4, 4, rgba.data(), 6 * 4);
        writeBytes(pack / "tune.mp3", std::string(300, 'x'));
        writeBytes(pack / "sub" / "fx.plist", "<plist/>");
        // The index comes last because the scan lists what is in the folder at that moment.
        writeIndex();
    }
    void TearDown() override {
        // Some tests point the one shared director at this folder, so it is reset before the
        // folder goes.
        engine::Director::instance().reset();
        fs::remove_all(dir);
    }
    // Tests that change a file afterwards leave the index as it is on purpose: the mismatch is
    // what the check has to find.
    void writeIndex() { writeBytes(pack / "pack.index", engine::PackIndex::scan(pack).text()); }
    // Packs the folder as it stands at the call, so changes must be made first. The archive stays
    // on disk in `dir`, and its bytes are returned for tests that want to alter them.
    std::string archive(const std::string& folder = "", const std::string& name = "pack.zip") {
        const fs::path file = dir / name;
        auto error = pack_archive::write(pack, file, folder);
        // The message is evaluated only when the expectation fails, which is exactly when there is
        // an error to dereference.
        EXPECT_FALSE(error) << *error;
        return readBytes(file);
    }
    // The problems the check at start names for the pack at `root`, or why it is no pack.
    std::vector<std::string> problemsOf(const std::string& root, std::string& error) {
        // An empty list can mean a sound pack or no pack at all; the caller tells them apart by
        // whether `error` was filled.
        std::optional<engine::AssetPack> opened = engine::openAssetPack(root, error);
        if (!opened) return {};
        return opened->index.check(*opened->reader);
    }

    fs::path dir;
    fs::path pack;
};

TEST_F(AssetPackTest, AFolderAnArchiveAndAFolderInsideOneReadTheSameFiles) {
    archive();
    archive("assets/pack", "app.apk");
    // The part after "!/" is the folder inside the archive, and it works with or without a closing
    // slash.
    for (const std::string& root : {pack.string(), (dir / "pack.zip").string(), (dir / "app.apk!/assets/pack").string(),
                                    (dir / "app.apk!/assets/pack/").string()}) {
        SCOPED_TRACE(root);
        std::string error;
        std::optional<engine::AssetPack> opened = engine::openAssetPack(root, error);
        ASSERT_TRUE(opened) << error;
        EXPECT_TRUE(opened->index.check(*opened->reader).empty());
        EXPECT_TRUE(opened->index.find("card.png")->intact);
        // The limit is inclusive: the 300 bytes are read with a limit of 300 and refused as too
        // large with 299.
        const engine::AssetRead tune = opened->reader->read("tune.mp3", 300);
        EXPECT_EQ(tune.status, AssetStatus::Read);
        EXPECT_EQ(tune.bytes, std::string(300, 'x'));
        EXPECT_EQ(opened->reader->read("sub/fx.plist", 100).bytes, "<plist/>");
        EXPECT_EQ(opened->reader->read("tune.mp3", 299).status, AssetStatus::TooLarge);
        EXPECT_EQ(opened->reader->read("absent.png", 100).status, AssetStatus::Missing);
        // Names that reach outside the pack are no pack file's, wherever they would lead.
        for (const char* outside :
             {"../pack/tune.mp3", "/etc/passwd", "sub/../tune.mp3", "./tune.mp3", "", "sub//fx.plist"})
            EXPECT_EQ(opened->reader->read(outside, 1000).status, AssetStatus::Missing) << outside;
    }
}

// What cannot be a pack stops the start, naming it; what is damaged inside one is named by the
// check and the rest of the pack plays.
TEST_F(AssetPackTest, EachDamageOfAnArchiveHasItsOutcome) {
    struct Case {
        const char* name;
        std::function<std::string(AssetPackTest&)> make;  // the root, made in `dir`
        const char* stopsTheStart;                        // part of the error, or null
        std::vector<std::string> named;                   // parts of the problems, in order
    };
    // Makes a sound archive, alters its bytes in memory and writes the result under another name.
    // The damage and folder are captured by copy because the returned function runs long after
    // this call has ended.
    auto zipped = [](std::function<void(std::string&)> damage, std::string folder = "") {
        return [damage, folder](AssetPackTest& t) {
            std::string zip = t.archive(folder);
            damage(zip);
            writeBytes(t.dir / "damaged.zip", zip);
            return (t.dir / "damaged.zip").string() + (folder.empty() ? "" : "!/" + folder);
        };
    };
    // Changes the folder before it is archived but does not write the index again, so the archive
    // is well formed while its index describes the earlier files.
    auto withPack = [](std::function<void(AssetPackTest&)> change, std::string suffix = "") {
        return [change, suffix](AssetPackTest& t) {
            change(t);
            t.archive();
            return (t.dir / "pack.zip").string() + suffix;
        };
    };
    const std::vector<Case> cases = {
        {"truncated", zipped([](std::string& z) { z.resize(z.size() / 2); }), "cannot be read as an archive", {}},
        {"its central directory damaged",
         zipped([](std::string& z) { z.replace(entryOf(z, "card.png").central, 4, "XXXX"); }),
         "cannot be read as an archive",
         {}},
        {"not an archive at all",
         [](AssetPackTest& t) {
             writeBytes(t.dir / "notes.txt", "hello\n");
             return (t.dir / "notes.txt").string();
         },
         "cannot be read as an archive",
         {}},
        {"a FIFO",
         [](AssetPackTest& t) {
             mkfifo((t.dir / "fifo").c_str(), 0600);
             return (t.dir / "fifo").string();
         },
         "neither a folder nor an archive",
         {}},
        {"nothing there", [](AssetPackTest& t) { return (t.dir / "absent.zip").string(); }, "absent.zip", {}},
        {"a folder the archive lacks", withPack([](AssetPackTest&) {}, "!/assets/pack"), "has no pack.index", {}},
        {"no index", withPack([](AssetPackTest& t) { fs::remove(t.pack / "pack.index"); }), "has no pack.index", {}},
        {"an index whose CRC does not match",
         zipped([](std::string& z) { z[dataOf(z, "pack.index") + 3] ^= 1; }),
         "not a readable asset pack",
         {}},
        {"a member whose CRC does not match",
         zipped([](std::string& z) { z[dataOf(z, "tune.mp3") + 100] = 'y'; }),
         nullptr,
         {"\"tune.mp3\" cannot be read: CRC error"}},
        {"a picture whose header is damaged",
         zipped([](std::string& z) {
             // The width, and the member's CRC to match, as a careful forger would.
             const std::size_t at = dataOf(z, "card.png");
             // A PNG starts with 8 bytes of signature, then the header chunk's 4 of length and 4
             // of type, so the width takes bytes 16 to 19, highest first. Byte 19 is its lowest,
             // and setting it turns the width from 6 to 7.
             z[at + 19] = 7;
             // The field at 24 of the central entry is the uncompressed length. Cutting that many
             // bytes from the data gives the picture only because it lies in the archive
             // uncompressed.
             std::string png = z.substr(at, little(z, entryOf(z, "card.png").central + 24, 4));
             const auto crc = std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(png.data()), uInt(png.size())));
             // The CRC is held twice, at 16 in the central entry and at 14 in the local header.
             // Both are updated so that the archive stays consistent and only the picture's size
             // is wrong.
             putLittle(z, entryOf(z, "card.png").central + 16, crc);
             putLittle(z, entryOf(z, "card.png").local + 14, crc);
         }),
         nullptr,
         {"\"card.png\" is not a 6x4 picture"}},
        {"a member missing",
         withPack([](AssetPackTest& t) { fs::remove(t.pack / "tune.mp3"); }),
         nullptr,
         {"\"tune.mp3\" is missing"}},
        {"a member of another length",
         withPack([](AssetPackTest& t) { writeBytes(t.pack / "tune.mp3", "short"); }),
         nullptr,
         {"\"tune.mp3\" has 5 bytes, not 300"}},
        // 8 MB of spaces deflated to a few kB, its entries claiming the 8 bytes of the index.
        {"a member inflating past its entry",
         [](AssetPackTest& t) {
             const std::string index = readBytes(t.pack / "pack.index");
             writeBytes(t.pack / "sub" / "fx.plist", std::string(8u << 20, ' '));
             std::string z = t.archive();
             // The uncompressed length stands at 24 in the central entry and at 22 in the local
             // header. Both are set to 8, the length of "<plist/>", so the entry agrees with the
             // index and only the inflating itself can show the excess.
             for (const Entry e = entryOf(z, "sub/fx.plist"); std::size_t at : {e.central + 24, e.local + 22})
                 putLittle(z, at, 8);
             writeBytes(t.dir / "bomb.zip", z);
             return (t.dir / "bomb.zip").string();
         },
         nullptr,
         {"\"sub/fx.plist\" inflates past the 8 bytes of its entry"}},
        {"a member that is a link",
         [](AssetPackTest& t) {
             t.archive();
             const std::string file = (t.dir / "pack.zip").string();
             zip_t* z = zip_open(file.c_str(), 0, nullptr);
             // With the Unix system given, the upper 16 bits of the attributes hold the file mode,
             // hence the shift. Only the type changes to a link; the data, length and CRC stay
             // those of the tune.
             zip_file_set_external_attributes(z, zip_uint64_t(zip_name_locate(z, "tune.mp3", 0)), 0, ZIP_OPSYS_UNIX,
                                              zip_uint32_t(S_IFLNK | 0777) << 16);
             // libzip writes the changed attributes to the file only on closing.
             zip_close(z);
             return file;
         },
         nullptr,
         {"\"tune.mp3\" is not a regular file"}},
        // An index naming files outside the pack: never read, so missing.
        {"members named with .. or from the root",
         [](AssetPackTest& t) {
             std::string index = readBytes(t.pack / "pack.index");
             // Each added line is a name, a tab and a length. The length 300 is the tune's true
             // one, so only the name can be the reason these are not found.
             index += "../pack/tune.mp3\t300\n/tune.mp3\t300\n";
             writeBytes(t.pack / "pack.index", index);
             t.archive();
             return (t.dir / "pack.zip").string();
         },
         nullptr,
         {"\"../pack/tune.mp3\" is missing", "\"/tune.mp3\" is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        // GoogleTest sets up once for the whole test, so each case rebuilds the pack itself and no
        // damage carries over to the next.
        SetUp();
        const std::string root = c.make(*this);
        std::string error;
        const std::vector<std::string> problems = problemsOf(root, error);
        if (c.stopsTheStart) {
            EXPECT_NE(error.find(c.stopsTheStart), std::string::npos) << error;
            // The error must also name the file on disk, which is the root up to any "!". Without
            // one, find gives npos and substr keeps the whole root.
            EXPECT_NE(error.find(root.substr(0, root.find('!'))), std::string::npos) << error;
            continue;
        }
        // Checked before the list, since a pack that failed to open would also give no problems.
        ASSERT_TRUE(error.empty()) << error;
        // The sizes must agree before the loop indexes both lists, and an unexpected extra problem
        // fails here too.
        ASSERT_EQ(problems.size(), c.named.size()) << (problems.empty() ? "" : problems[0]);
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(c.named[i]), std::string::npos) << problems[i];
    }
}

// A member read after the check goes no further than its indexed length: one that inflates
// past it since is refused, its bytes never all in memory.
TEST_F(AssetPackTest, ALoaderReadsAnIndexedFileNoFurtherThanItsIndexedLength) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setAssetRoot(pack.string());
    // The index is taken while the tune has 300 bytes; the next line makes it 301 without telling
    // the director.
    director.setPackIndex(engine::PackIndex::scan(pack));
    writeBytes(pack / "tune.mp3", std::string(301, 'x'));
    // The limit passed is the largest allowed for a file, so the refusal of 301 bytes can come
    // only from the indexed 300.
    EXPECT_EQ(director.readAsset("tune.mp3", engine::kMaxAssetFileSize).status, AssetStatus::TooLarge);
    EXPECT_EQ(director.readAsset("sub/fx.plist", engine::kMaxAssetFileSize).bytes, "<plist/>");
}

// A special file in place of a picture is refused at once, by the check and by the loader.
TEST_F(AssetPackTest, AFifoInAFolderPackIsNamedAndNeverWaitedOn) {
    // The index is left alone and still lists card.png as a 6x4 picture.
    fs::remove(pack / "card.png");
    ASSERT_EQ(mkfifo((pack / "card.png").c_str(), 0600), 0);
    alarm(60);  // a regression would block in an open: fail rather than hang
    engine::FolderAssets folder(pack.string());
    EXPECT_EQ(folder.read("card.png", 1000).status, AssetStatus::NotRegular);
    std::string error;
    std::optional<engine::AssetPack> opened = engine::openAssetPack(pack.string(), error);
    ASSERT_TRUE(opened) << error;
    EXPECT_EQ(opened->index.check(*opened->reader), std::vector<std::string>{"\"card.png\" is not a regular file"});
    engine::Director& director = engine::Director::instance();
    director.reset();
    // The pack is moved into the engine, so `opened` must not be used after this; the check above
    // had to come first.
    engine::useAssetPack(std::move(*opened));
    auto texture = director.textureCache().load("card.png");
    // The loader still gives a texture, with the size from the index and no pixels, so a layout
    // that goes by the size holds.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), (engine::Size{6, 4}));
    EXPECT_TRUE(texture->pixels().empty());
    // Cancels the alarm, which would otherwise end the whole process during some later test.
    alarm(0);
}

}  // namespace
