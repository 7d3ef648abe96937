#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_reader.h"

namespace engine {

// The index an asset pack carries of its files, written when the pack is built: what the
// program checks the pack against at start, and the size each picture keeps when its file
// is missing.
//
// The file "pack.index" at the pack's root, one line per file after a first line naming the
// format: the file's name, a tab, its length in bytes, and for a picture a tab and its
// "WIDTHxHEIGHT" in pixels. Names are relative to the folder, sorted, and hold no tab.
class PackIndex {
public:
    static constexpr const char* kFileName = "pack.index";
    static constexpr std::size_t kMaxFileSize = 1u << 20;

    struct Entry {
        std::string file;
        std::uintmax_t bytes = 0;
        int width = 0, height = 0;  // a picture's; 0 for other files
        bool intact = false;        // found as indexed by the last check

        bool isPicture() const { return width > 0 && height > 0; }
    };

    // Indexes every regular file under `dir` but the index itself.
    static PackIndex scan(const std::filesystem::path& dir);
    // The index of `pack`: nothing, and `error` naming the pack, when it has no readable index
    // (a folder without one is not a pack).
    static std::optional<PackIndex> read(const AssetReader& pack, std::string& error);
    // The same from an index's text; `error` names the first line that is not an entry.
    static std::optional<PackIndex> parse(std::string_view text, std::string& error);

    std::string text() const;
    const Entry* find(std::string_view file) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // Every file of the index missing from `pack` or not matching its entry, each with why,
    // e.g. "\"x.png\" is missing", "\"y.mp3\" has 10 bytes, not 4032". What is looked at is
    // each file's entry in its folder or archive and a picture's header, read once; the other
    // entries are marked intact, so that loading a picture need not read its header again.
    std::vector<std::string> check(const AssetReader& pack);

private:
    std::vector<Entry> entries_;  // sorted by file
};

}  // namespace engine
