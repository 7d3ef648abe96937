/*
 * Runs FileSettings against files in a temporary directory and judges it by its getters, by the
 * names and bytes left on disk and by the log lines it emitted. The usual path is to put values or
 * raw text in place, build a store on the path, then flush and open a second store on the same
 * path. The second store matters because a live one answers from memory, so only a fresh load
 * proves what reached the file. Loading happens in the constructor, so a TraceCapture meant to see
 * its complaints has to exist before the store does.
 */
#include "engine/file_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "temp_dir.h"
#include "trace_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSettings;

// Creates no folders, so the parent has to exist already. The stream is a temporary that closes at
// the end of the statement, so a store built on the next line sees the whole text.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened gives the same empty string as an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory iteration has no defined order, so the names are sorted to let tests compare whole
// lists. Every entry counts, so a leftover temporary or an unexpected copy makes such a comparison
// fail.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSettings, AStoreWithoutAFileKeepsItsValuesAndWritesNothing) {
    TempDir dir;
    const fs::path before = fs::current_path();
    // A store that wrote to some relative path would leave its file in the current directory, so
    // the test moves into the empty one, where a stray file shows up.
    fs::current_path(dir.path());
    TraceCapture trace;
    FileSettings store;
    store.setInt("count", 2);
    store.flush();
    // Goes back before the checks and before dir is destroyed, so the process is not left standing
    // in a removed directory.
    fs::current_path(before);
    EXPECT_EQ(store.getInt("count"), 2);
    EXPECT_TRUE(store.has("count"));
    EXPECT_TRUE(namesIn(dir.path()).empty());
    EXPECT_TRUE(trace.lines.empty());
}

TEST(FileSettings, EveryTypeSurvivesAFlushIntoANewStore) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    {
        // This store is gone before the next one opens, and the values checked below come from the
        // file alone.
        FileSettings store(file);
        store.setBool("on", true);
        store.setBool("off", false);
        store.setInt("zero", 0);
        store.setInt("min", INT_MIN);
        store.setInt("max", INT_MAX);
        // 0.3 has no exact binary form, so the exact comparison below holds only if enough digits
        // are written to read back the same float.
        store.setFloat("third", 0.3f);
        store.setFloat("whole", 1.0f);
        store.setFloat("tiny", 1e-7f);
        store.setFloat("negative", -2.75f);
        // About 3.4028235e38, the edge of the range. Digits rounded up past it would make the
        // entry unreadable as a float, and it would be dropped on loading.
        store.setFloat("huge", std::numeric_limits<float>::max());
        // About 1.4e-45, the smallest positive float. It must come back as itself and not as 0,
        // the value an absent key would also give.
        store.setFloat("denormal", std::numeric_limits<float>::denorm_min());
        store.flush();
    }
    TraceCapture trace;
    FileSettings store(file);
    EXPECT_TRUE(store.getBool("on"));
    EXPECT_FALSE(store.getBool("off"));
    EXPECT_EQ(store.getInt("zero"), 0);
    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getFloat("third"), 0.3f);
    EXPECT_EQ(store.getFloat("whole"), 1.0f);
    EXPECT_EQ(store.getFloat("tiny"), 1e-7f);
    EXPECT_EQ(store.getFloat("negative"), -2.75f);
    EXPECT_EQ(store.getFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.getFloat("denormal"), std::numeric_limits<float>::denorm_min());
    // A whole float stays a float and an int stays an int.
    EXPECT_EQ(store.getInt("whole"), 0);
    // The other direction of the same rule: INT_MAX was stored as an int, so the float getter
    // gives its default and not a converted 2147483647.
    EXPECT_EQ(store.getFloat("max"), 0.0f);
    EXPECT_TRUE(trace.lines.empty());
}

// Getters do not convert between types. The key "b" holds true, yet getInt gives 0 and not 1,
// while has() answers true for it because it looks at presence and not at type.
TEST(FileSettings, AbsentKeysAndOtherTypesReadAsDefaults) {
    TempDir dir;
    FileSettings store(dir / "settings.json");
    store.setBool("b", true);
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
    };
    for (const Case& c : {Case{"absent", false, 0, 0.0f}, Case{"b", true, 0, 0.0f}, Case{"i", false, 7, 0.0f},
                          Case{"f", false, 0, 2.5f}}) {
        SCOPED_TRACE(c.key);
        // The std::string on the right makes this a comparison of characters; two const char
        // pointers would be compared by address.
        EXPECT_EQ(store.has(c.key), c.key != std::string("absent"));
        EXPECT_EQ(store.getBool(c.key), c.asBool);
        EXPECT_EQ(store.getInt(c.key), c.asInt);
        EXPECT_EQ(store.getFloat(c.key), c.asFloat);
    }
}

TEST(FileSettings, AKeyTakesTheTypeOfItsLastWrite) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    FileSettings store(file);
    store.setInt("k", 3);
    // A key has one value across all types, so this write replaces the int 3 instead of standing
    // beside it.
    store.setFloat("k", 0.5f);
    store.flush();
    FileSettings reopened(file);
    // The same checks run on the live store and on the reloaded one, so the old int may survive
    // neither in memory nor in the file.
    for (const FileSettings* s : {&store, &reopened}) {
        EXPECT_EQ(s->getInt("k"), 0);
        EXPECT_EQ(s->getFloat("k"), 0.5f);
    }
}

TEST(FileSettings, ReadsTheDocumentedFormat) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    // The spelling of a number decides its type: 3 and -4 are ints, while 1.0 and 2.5e-3 are
    // floats because of the fraction or exponent. That is why "ratio" reads as 1.0f through
    // getFloat but as 0 through getInt, although its value is whole.
    writeText(file, R"({"flag": true, "count": 3, "below": -4, "ratio": 1.0, "small": 2.5e-3})");
    FileSettings store(file);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("count"), 3);
    EXPECT_EQ(store.getInt("below"), -4);
    EXPECT_EQ(store.getFloat("ratio"), 1.0f);
    EXPECT_EQ(store.getInt("ratio"), 0);
    EXPECT_EQ(store.getFloat("small"), 0.0025f);
}

TEST(FileSettings, TheFileChangesOnlyOnFlush) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    FileSettings store(file);
    store.setInt("level", 2);
    // Neither building the store nor setting a value creates the file.
    EXPECT_FALSE(fs::exists(file));
    store.flush();
    store.setInt("level", 3);
    // The 3 has not been flushed, so a new store still finds the 2 of the first flush.
    EXPECT_EQ(FileSettings(file).getInt("level"), 2);
}

TEST(FileSettings, FlushCreatesMissingDirectories) {
    TempDir dir;
    // Neither "config" nor "app" exists yet, so the flush has two levels of folders to create.
    const fs::path file = dir.path() / "config" / "app" / "settings.json";
    FileSettings store(file);
    store.setBool("made", true);
    store.flush();
    EXPECT_TRUE(FileSettings(file).getBool("made"));
}

TEST(FileSettings, FlushLeavesACompleteFileAndNoTemporary) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    FileSettings store(file);
    store.setInt("a", 1);
    store.flush();
    store.setInt("b", 2);
    store.flush();
    // A flush goes through "settings.json.tmp", so the listing after two of them shows that the
    // temporary does not outlive a successful flush.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.json"});
    auto doc = nlohmann::json::parse(readText(file));
    // The second flush writes the full set of values, "a" included, and not just what changed
    // since the first. Comparing parsed documents leaves spacing and key order free.
    EXPECT_EQ(doc, nlohmann::json({{"a", 1}, {"b", 2}}));
}

TEST(FileSettings, AStrayTemporaryFromAnInterruptedFlushIsIgnoredThenReplaced) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    {
        FileSettings store(file);
        store.setInt("level", 2);
        store.flush();
    }
    // The text breaks off inside a key, as an interrupted write could leave it. Were it read in
    // place of the real file, level would not be 2 or a complaint would be logged.
    writeText(dir / "settings.json.tmp", R"({"level": 4, "trunc)");
    TraceCapture trace;
    FileSettings store(file);
    EXPECT_EQ(store.getInt("level"), 2);
    // Nothing was set since loading, yet this flush still clears the stray temporary away.
    store.flush();
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(FileSettings(file).getInt("level"), 2);
    EXPECT_TRUE(trace.lines.empty());
}

TEST(FileSettings, AFailedFlushKeepsThePreviousFileAndLogs) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    FileSettings store(file);
    store.setInt("level", 1);
    store.flush();
    // The temporary's name taken by a directory: the write cannot even start.
    fs::create_directory(dir / "settings.json.tmp");
    // Starts after the successful flush, so the single line expected below belongs to the failed
    // one.
    TraceCapture trace;
    store.setInt("level", 2);
    store.flush();
    // The 2 never reached the disk. The previous file is still whole because the new contents are
    // not written straight into it.
    EXPECT_EQ(FileSettings(file).getInt("level"), 1);
    ASSERT_EQ(trace.lines.size(), 1u);
    auto logged = nlohmann::json::parse(trace.lines[0]);
    EXPECT_EQ(logged["tag"], "Settings");
    EXPECT_NE(logged["text"].get<std::string>().find("settings.json.tmp"), std::string::npos);
    // An empty directory is something fs::remove would delete, so this guards against cleanup
    // after a failed flush taking away what the flush did not create.
    EXPECT_TRUE(fs::is_directory(dir / "settings.json.tmp"));
}

TEST(FileSettings, ACorruptFileIsMovedAsideLoggedAndDefaultsUsed) {
    // Contents are std::string because the binary case starts with a zero byte, which would end a
    // C string at once; its length of 3 is given explicitly. The last case is one byte over
    // kMaxFileSize, the smallest size above the limit.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", R"({"level": 2, "fla)"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"binary", std::string("\x00\xff\x10", 3)},
        {"larger than a settings file can be", std::string(FileSettings::kMaxFileSize + 1, ' ')},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        writeText(file, contents);
        TraceCapture trace;
        FileSettings store(file);
        EXPECT_EQ(store.getInt("level"), 0);
        // The bad file is moved and not copied, which frees its name for the next flush, while the
        // bytes stay under the ".corrupt" name.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readText(dir / "settings.json.corrupt"), contents);
        ASSERT_EQ(trace.lines.size(), 1u);
        auto logged = nlohmann::json::parse(trace.lines[0]);
        EXPECT_EQ(logged["tag"], "Settings");
        EXPECT_NE(logged["text"].get<std::string>().find("settings.json.corrupt"), std::string::npos);

        // The store goes on normally and the next flush writes a good file.
        store.setInt("level", 1);
        store.flush();
        // The bad start costs the old values but not the store: a later flush creates a readable
        // file at the original path.
        EXPECT_EQ(FileSettings(file).getInt("level"), 1);
    }
}

TEST(FileSettings, EarlierCorruptFilesAreKeptAndTheNextNumberUsed) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    writeText(dir / "settings.json.corrupt", "first");
    writeText(dir / "settings.json.corrupt.1", "second");
    writeText(file, "third");
    TraceCapture trace;
    FileSettings store(file);
    EXPECT_EQ(readText(dir / "settings.json.corrupt"), "first");
    EXPECT_EQ(readText(dir / "settings.json.corrupt.1"), "second");
    // The first copy has no number and the next ones count from 1. With ".corrupt" and
    // ".corrupt.1" taken, the third gets 2, so no earlier copy is overwritten.
    EXPECT_EQ(readText(dir / "settings.json.corrupt.2"), "third");
    EXPECT_EQ(trace.lines.size(), 1u);
}

// A corrupt file at every start: the three newest copies stay, numbered in the order they came,
// and what is not one of them is left alone.
TEST(FileSettings, OnlyTheThreeNewestCorruptCopiesAreKept) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    // Shares the prefix of a copy but ends in no number, so the pruning must not count or delete
    // it. The next file has a copy's ending but belongs to another settings file.
    writeText(dir / "settings.json.corrupt.x", "not a copy");
    writeText(dir / "other.json.corrupt", "another file's");
    // Start 0 makes ".corrupt" and starts 1 to 5 make ".corrupt.1" to ".corrupt.5"; keeping three
    // leaves 3, 4 and 5. The number has to follow the highest one present: filling the first gap
    // would reuse the name of a pruned copy and break the order.
    for (int start = 0; start < 6; ++start) {
        // Written anew in each round, because the store of the round before moved the file away.
        writeText(file, "start " + std::to_string(start));
        TraceCapture trace;
        FileSettings store(file);
    }
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"other.json.corrupt", "settings.json.corrupt.3", "settings.json.corrupt.4",
                                        "settings.json.corrupt.5", "settings.json.corrupt.x"}));
    EXPECT_EQ(readText(dir / "settings.json.corrupt.5"), "start 5");
    EXPECT_EQ(readText(dir / "settings.json.corrupt.3"), "start 3");
}

TEST(FileSettings, AnEntryOfTheWrongTypeOrRangeIsDroppedAlone) {
    // The numbers fail at different widths. 3000000000 is above INT_MAX, 2147483647; 1e39 fits a
    // double but not a float, whose limit is about 3.4e38; 1e999 and the 400 digits exceed even a
    // double, which a JSON parser may report as an error for the whole document. In each case the
    // loss has to stay with the one entry.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"string value", R"("2")"},         {"null value", "null"},
        {"nested value", R"({"n": 2})"},    {"array value", "[2]"},
        {"int out of range", "3000000000"}, {"negative int out of range", "-3000000000"},
        {"above the float range", "1e39"},  {"below the float range", "-3.5e38"},
        {"above even a double's", "1e999"}, {"a whole number of 400 digits", std::string(400, '9')},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        // The bad entry sits between two good ones, so the checks notice both a loader that stops
        // at it and one that throws away what came before.
        writeText(file, std::string(R"({"Completlevel": 3, "level": )") + value + R"(, "on": true})");
        TraceCapture trace;
        FileSettings store(file);
        EXPECT_EQ(store.getInt("Completlevel"), 3);
        EXPECT_TRUE(store.getBool("on"));
        // The entry is absent, not stored as 0; getInt alone could not tell these apart.
        EXPECT_FALSE(store.has("level"));
        // The file stays in place without a ".corrupt" copy, since the document as a whole is an
        // object.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.json"});
        ASSERT_EQ(trace.lines.size(), 1u);
        const std::string text = nlohmann::json::parse(trace.lines[0])["text"];
        EXPECT_NE(text.find("\"level\""), std::string::npos) << text;
    }
}

// A long key is quoted short in the line that drops it.
TEST(FileSettings, AHugeKeyIsLoggedShort) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    writeText(file, R"({"Completlevel": 3, ")" + std::string(100000, 'k') + R"(": null})");
    TraceCapture trace;
    FileSettings store(file);
    EXPECT_EQ(store.getInt("Completlevel"), 3);
    ASSERT_EQ(trace.lines.size(), 1u);
    const std::string text = nlohmann::json::parse(trace.lines[0])["text"];
    // The 200 quoted characters and the wording around them have to fit in this bound, so the
    // length of a key cannot swell the log.
    EXPECT_LT(text.size(), 500u);
    EXPECT_NE(text.find("(the first 200 of 100000 characters) is not a bool"), std::string::npos)
        << text.substr(0, 500);
}

// Whatever sits at the path and cannot be read as a regular file is neither renamed nor
// written over: the store runs on defaults in memory.
TEST(FileSettings, WhatIsNotAReadableRegularFileIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, so the store must not do
    // a blocking open on it. The links check that the type of the target counts, not that of the
    // link.
    const std::vector<Case> cases = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"a FIFO, which must not hang the start", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"a link to a directory", [](const fs::path& p) { fs::create_symlink("/", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "settings.json";
        c.make(file);
        // symlink_status does not follow links, so a link replaced by a regular file would show as
        // a changed type.
        const auto before = fs::symlink_status(file).type();
        TraceCapture trace;
        FileSettings store(file);
        store.setInt("Completlevel", 2);
        store.flush();
        EXPECT_EQ(store.getInt("Completlevel"), 2);
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.json"});
        // Loading and flushing together log one line, so the store does not complain a second time
        // when it declines to write.
        ASSERT_EQ(trace.lines.size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(trace.lines[0])["tag"], "Settings");
    }
    // Writing through the link, or renaming a file over its target, could turn the device into a
    // regular file if the test runs as root.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(FileSettings, AFileThatCannotBeReadIsKeptAndNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
    TempDir dir;
    const fs::path file = dir / "settings.json";
    writeText(file, R"({"Completlevel": 4})");
    // Renaming or replacing a file needs rights on its directory, not on the file, so these
    // permissions alone would not stop a flush. The store itself has to remember that it could not
    // read the file.
    fs::permissions(file, fs::perms::none);
    TraceCapture trace;
    FileSettings store(file);
    store.setInt("Completlevel", 1);
    store.flush();
    // Read access has to return before readText can look at the contents.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readText(file), R"({"Completlevel": 4})");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(trace.lines.size(), 1u);
}

TEST(FileSettings, AMissingFileIsAQuietFirstStart) {
    TempDir dir;
    TraceCapture trace;
    // A missing file differs from an empty one: the empty one counts as corrupt and is logged, the
    // missing one just means defaults. Opening the store does not create the file either.
    FileSettings store(dir / "settings.json");
    EXPECT_EQ(store.getInt("level"), 0);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST(FileSettings, NonFiniteFloatsAreNotWrittenSoTheFileStaysReadable) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    FileSettings store(file);
    // JSON has no spelling for NaN or infinity, and the JSON library writes null for them. A null
    // entry would be dropped with a log line at the next start, so such values are left out of the
    // file.
    store.setFloat("nan", std::nanf(""));
    store.setFloat("inf", std::numeric_limits<float>::infinity());
    store.setInt("level", 2);
    store.flush();
    // The value stays usable in memory after the flush. NaN is unequal even to itself, so isnan is
    // needed here.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    TraceCapture trace;
    FileSettings reopened(file);
    EXPECT_EQ(reopened.getInt("level"), 2);
    EXPECT_EQ(reopened.getFloat("nan"), 0.0f);
    EXPECT_EQ(reopened.getFloat("inf"), 0.0f);
    EXPECT_TRUE(trace.lines.empty());
}

}  // namespace
