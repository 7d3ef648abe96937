/*
 * Scans the game's .cpp and .h files as plain text for quoted asset names and looks each one up
 * among the file names of the pack directory. Plain names need an exact match, while names with a
 * frame number are turned into a regular expression that some pack file must match in full. As
 * nothing is parsed as C++, a quoted name inside a comment is checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// Every asset name written in the game's code is in the pack. A name with "%d" is a frame
// series: some file of the pack must fit it.
namespace {

namespace fs = std::filesystem;

std::set<std::string> packFiles() {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(MATERNITY_PACK_DIR)) out.insert(e.path().filename().string());
    return out;
}

struct Name {
    std::string text;
    std::string where;
};

std::vector<Name> namesInGameCode() {
    // The raw string needs its own delimiter because the pattern itself contains a closing bracket
    // followed by a quote. Group 1 is the name without its quotes.
    static const std::regex literal(R"re("([^"\n]+\.(png|jpeg|mp3|plist))")re");
    std::vector<Name> out;
    for (const auto& e : fs::recursive_directory_iterator(MATERNITY_GAME_SOURCE_DIR)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // The iterator points into the searched string, so the text must be a named variable that
        // outlives the loop.
        for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
            out.push_back({(*it)[1].str(), fs::relative(e.path(), MATERNITY_GAME_SOURCE_DIR).string()});
    }
    return out;
}

// Escapes the characters special to a regular expression, so "lid_%d.png" becomes
// "lid_[0-9]+\.png" and its dot matches only a dot.
std::regex seriesPattern(const std::string& name) {
    std::string pattern;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "%d") == 0) {
            pattern += "[0-9]+";
            ++i;
        } else if (std::string("\\^$.|?*+()[]{}").find(name[i]) != std::string::npos) {
            pattern += std::string("\\") + name[i];
        } else {
            pattern += name[i];
        }
    }
    return std::regex(pattern);
}

TEST(GameNames, EveryNameTheGameLoadsIsInThePack) {
    const std::set<std::string> pack = packFiles();
    const std::vector<Name> names = namesInGameCode();
    // Without this, a wrong directory or a broken pattern would yield no names and the loop would
    // pass without checking anything.
    ASSERT_GT(names.size(), 100u) << "the scan found the game's names";
    for (const Name& n : names) {
        if (n.text.find("%d") == std::string::npos) {
            EXPECT_TRUE(pack.count(n.text)) << n.text << " (" << n.where << ")";
            continue;
        }
        const std::regex series = seriesPattern(n.text);
        const bool fits =
            std::any_of(pack.begin(), pack.end(), [&](const std::string& f) { return std::regex_match(f, series); });
        EXPECT_TRUE(fits) << n.text << " (" << n.where << ")";
    }
}

}  // namespace
