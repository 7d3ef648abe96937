#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/file_settings.h"
#include "temp_dir.h"
#include "trace_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSettings;

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string nested(int depth, const std::string& inside) {
    return std::string(std::size_t(depth), '[') + inside + std::string(std::size_t(depth), ']');
}

// Where a file kept elsewhere (as a dotfiles manager keeps it) lies, beside the link to it.
const char* const kElsewhere = "dotfiles/kept.json";

struct BadFile {
    const char* name;
    std::function<void(const TempDir&, const fs::path&)> make;
    int progress;        // "Completlevel" as read
    bool movedAside;     // the file, as it was, is now a ".corrupt" copy beside the file it was
    const char* logged;  // what the one log line names; none for a quiet start
    std::function<void(const FileSettings&)> check = [](const FileSettings&) {};
};

auto text(std::string contents) {
    return [contents](const TempDir&, const fs::path& file) { writeText(file, contents); };
}

auto linkTo(std::string contents) {
    return [contents](const TempDir& dir, const fs::path& file) {
        writeText(dir / kElsewhere, contents);
        fs::create_symlink(kElsewhere, file);
    };
}

// Each file as a child's device might hold it: the progress stays wherever one entry or the
// file's wrapping is bad, and a file that is no object at all is kept aside whole.
TEST(BadSettingsFiles, KeepTheProgressOrAreMovedAsideWhole) {
    const std::vector<BadFile> cases = {
        {"a number above the float range beside the progress", text(R"({"Completlevel": 3, "x": 1e39})"), 3, false,
         "\"x\""},
        {"a number above even a double's", text(R"({"x": -1e999, "Completlevel": 3})"), 3, false, "\"x\""},
        {"an underflow, which reads as 0", text(R"({"Completlevel": 3, "x": 1e-400})"), 3, false, nullptr,
         [](const FileSettings& s) {
             EXPECT_TRUE(s.has("x"));
             EXPECT_EQ(s.getFloat("x"), 0.0f);
         }},
        {"-0, which reads as 0", text(R"({"Completlevel": 3, "i": -0, "f": -0.0})"), 3, false, nullptr,
         [](const FileSettings& s) {
             EXPECT_TRUE(s.has("i"));
             EXPECT_EQ(s.getInt("i"), 0);
             EXPECT_EQ(s.getFloat("f"), 0.0f);
         }},
        {"a byte order mark", text("\xEF\xBB\xBF{\"Completlevel\": 3}"), 3, false, nullptr},
        {"duplicate keys, of which the last wins", text(R"({"Completlevel": 1, "x": 1e39, "Completlevel": 3, "x": 2})"),
         3, false, nullptr, [](const FileSettings& s) { EXPECT_EQ(s.getInt("x"), 2); }},
        {"numbers in keys and texts, which are no numbers", text(R"({"1e39": 5, "a\"1e39": 6, "Completlevel": 3})"), 3,
         false, nullptr,
         [](const FileSettings& s) {
             EXPECT_EQ(s.getInt("1e39"), 5);
             EXPECT_EQ(s.getInt("a\"1e39"), 6);
         }},
        {"deep nesting in an entry", text(R"({"Completlevel": 3, "x": )" + nested(100000, "1e39") + "}"), 3, false,
         "\"x\""},
        {"a torn language pick: the flag without the choice",
         text(R"({"IsLocalAppLanguage": true, "Completlevel": 3})"), 3, false, nullptr,
         [](const FileSettings& s) {
             EXPECT_TRUE(s.getBool("IsLocalAppLanguage"));
             EXPECT_FALSE(s.has("MyMultiLanguageID"));
         }},
        {"a link to a good file", linkTo(R"({"Completlevel": 3})"), 3, false, nullptr},
        {"a link to nothing yet", [](const TempDir&, const fs::path& file) { fs::create_symlink(kElsewhere, file); }, 0,
         false, nullptr},
        // As a file system may pad a file after a crash: the object before the padding counts.
        {"a NUL after the object", text(std::string("{\"Completlevel\": 3}\n\0\0", 22)), 3, false, nullptr},
        {"text after the object", text(R"({"Completlevel": 3} 1)"), 0, true, "corrupt"},
        {"a huge number where JSON has none", text(R"({"Completlevel": 3, "x": +1e39})"), 0, true, "corrupt"},
        {"deep nesting instead of an object", text(nested(500000, "")), 0, true, "corrupt"},
        {"a link to a corrupt file", linkTo(R"({"Completlevel": 3,)"), 0, true, "corrupt"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        c.make(dir, file);
        const bool link = fs::is_symlink(file);
        // The file itself, which a link leaves in its own folder.
        const fs::path target = link ? dir / kElsewhere : file;
        const std::string before = fs::exists(target) ? readText(target) : "";

        TraceCapture trace;
        FileSettings store(file);
        EXPECT_EQ(store.getInt("Completlevel"), c.progress);
        c.check(store);
        EXPECT_EQ(fs::exists(target), !c.movedAside && !before.empty());
        const fs::path copy = fs::path(target) += ".corrupt";
        EXPECT_EQ(fs::exists(copy), c.movedAside);
        if (c.movedAside) {
            EXPECT_EQ(readText(copy), before);
        }
        if (c.logged) {
            ASSERT_EQ(trace.lines.size(), 1u);
            const std::string logged = nlohmann::json::parse(trace.lines[0])["text"];
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        } else {
            EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
        }

        // The next flush writes a good file through a link, which stays.
        store.setInt("Completlevel", 4);
        store.flush();
        EXPECT_EQ(fs::is_symlink(file), link);
        EXPECT_EQ(FileSettings(target).getInt("Completlevel"), 4);
        EXPECT_EQ(FileSettings(file).getInt("Completlevel"), 4);
    }
}

}  // namespace
