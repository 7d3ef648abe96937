/*
 * Lists the files of a directory with their byte counts and, for pictures, their pixel sizes. scan
 * builds the list from disk, text writes it out, read and parse load it back, and check compares
 * it with the files present. Both scan and parse sort the entries by name, which find depends on.
 */
#include "engine/pack_index.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <sys/stat.h>

#include <stb/stb_image.h>

#include "engine/file_io.h"
#include "engine/log.h"

namespace engine {

namespace {

// The first line must match this exactly, so changing it makes existing index files unreadable.
constexpr std::string_view kHeader = "maternity asset pack index 1";

bool isPictureName(const std::string& file) {
    for (const char* ext : {".png", ".jpeg", ".jpg"})
        if (file.size() > std::char_traits<char>::length(ext) && file.ends_with(ext)) return true;
    return false;
}

template <class T>
bool wholeNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that does not fit, so 12a parses as 12 with end
    // short of the text's end and is refused. A number too large for T sets ec.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "WIDTHxHEIGHT", each side 1..kMaxSide.
bool pictureSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    constexpr int kMaxSide = 1 << 16;
    // Splitting at the first x leaves 20x30 as the height of 10x20x30, which is not a whole
    // number. The outputs may already be changed when this returns false, so callers must not use
    // them then.
    return wholeNumber(text.substr(0, x), width) && wholeNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    // Gives at least one field, even for an empty line, so fields[0] exists. Two tabs in a row
    // give an empty field between them.
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

PackIndex PackIndex::scan(const std::filesystem::path& dir) {
    PackIndex index;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        Entry e;
        e.file = std::filesystem::relative(it->path(), dir, ec).generic_string();
        // The index does not list itself. Tabs and newlines separate fields and entries in the
        // text form, so a name containing one could not be read back.
        if (e.file == kFileName || e.file.find('\t') != std::string::npos || e.file.find('\n') != std::string::npos)
            continue;
        e.bytes = it->file_size(ec);
        int comp = 0;
        // stbi_info gets the dimensions without decoding the pixels. A file with a picture's name
        // that it cannot read stays listed, with size 0x0.
        if (isPictureName(e.file) && !stbi_info(it->path().c_str(), &e.width, &e.height, &comp)) e.width = e.height = 0;
        index.entries_.push_back(std::move(e));
    }
    std::sort(index.entries_.begin(), index.entries_.end(),
              [](const Entry& a, const Entry& b) { return a.file < b.file; });
    return index;
}

std::optional<PackIndex> PackIndex::read(const std::filesystem::path& dir, std::string& error) {
    const FileRead file = readRegularFile(dir / kFileName, kMaxFileSize);
    if (file.status == FileRead::Status::Missing) {
        error = dir.string() + " is not an asset pack: it has no " + kFileName;
        return std::nullopt;
    }
    if (file.status != FileRead::Status::Read) {
        error = dir.string() + " is not a readable asset pack: " + file.error;
        return std::nullopt;
    }
    std::optional<PackIndex> index = parse(file.contents, error);
    // parse sees only the text, so the path is added here.
    if (!index) error = (dir / kFileName).string() + ": " + error;
    return index;
}

std::optional<PackIndex> PackIndex::parse(std::string_view text, std::string& error) {
    PackIndex index;
    int number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        // A last line without a newline is still taken, and the remaining text becomes empty,
        // which ends the loop.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        ++number;
        if (number == 1) {
            if (line != kHeader) {
                error = "not a pack index";
                return std::nullopt;
            }
            continue;
        }
        const std::vector<std::string_view> fields = splitTabs(line);
        Entry e;
        e.file = std::string(fields[0]);
        const bool sized = fields.size() == 3 && pictureSize(fields[2], e.width, e.height);
        // An entry is a name and a byte count, with an optional picture size, separated by tabs:
        // a.png, 120 and 8x4 give 120 bytes, width 8 and height 4. A blank line after the header
        // fails because its name is empty.
        if (e.file.empty() || fields.size() < 2 || fields.size() > 3 || (fields.size() == 3 && !sized) ||
            !wholeNumber(fields[1], e.bytes)) {
            error = "line " + std::to_string(number) + " is not an entry";
            return std::nullopt;
        }
        index.entries_.push_back(std::move(e));
    }
    // Empty text skips the loop and with it the header check, so it is refused here.
    if (number == 0) {
        error = "not a pack index";
        return std::nullopt;
    }
    std::sort(index.entries_.begin(), index.entries_.end(),
              [](const Entry& a, const Entry& b) { return a.file < b.file; });
    return index;
}

std::string PackIndex::text() const {
    std::string out(kHeader);
    out += '\n';
    for (const Entry& e : entries_) {
        out += e.file + '\t' + std::to_string(e.bytes);
        if (e.isPicture()) out += '\t' + std::to_string(e.width) + 'x' + std::to_string(e.height);
        out += '\n';
    }
    return out;
}

const PackIndex::Entry* PackIndex::find(std::string_view file) const {
    // lower_bound gives the first entry not less than the name, which may be a different one,
    // hence the equality test. The pointer leads into entries_ and holds only while that vector is
    // unchanged.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), file,
                               [](const Entry& e, std::string_view f) { return e.file < f; });
    return it != entries_.end() && it->file == file ? &*it : nullptr;
}

std::vector<std::string> PackIndex::check(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (Entry& e : entries_) {
        // Reset first, so each early continue leaves the entry marked as not intact. An entry adds
        // at most one message, for the first test it fails; files that are not listed are not
        // reported.
        e.intact = false;
        const std::filesystem::path path = dir / e.file;
        const std::string name = quotedShort(e.file);
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            out.push_back(name + " is missing");
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            out.push_back(name + " is not a regular file");
            continue;
        }
        const auto bytes = std::uintmax_t(status.st_size);
        if (bytes != e.bytes) {
            out.push_back(name + " has " + std::to_string(bytes) + " bytes, not " + std::to_string(e.bytes));
            continue;
        }
        int w = 0, h = 0, comp = 0;
        // The dimensions are compared only if stbi_info succeeded. An intact entry thus matches in
        // type, byte count and picture size; its contents are not compared.
        if (e.isPicture() && (!stbi_info(path.c_str(), &w, &h, &comp) || w != e.width || h != e.height)) {
            out.push_back(name + " is not a " + std::to_string(e.width) + "x" + std::to_string(e.height) + " picture");
            continue;
        }
        e.intact = true;
    }
    return out;
}

}  // namespace engine
