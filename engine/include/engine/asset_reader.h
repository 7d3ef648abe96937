#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The most any picture or sound of the pack may take in memory once read (a file of the pack
// inflates to no more: an archive's member that would is refused, not read on).
inline constexpr std::size_t kMaxAssetFileSize = 64u << 20;

// What looking a file of the asset pack up gave.
enum class AssetStatus {
    Read,        // found (and read, where asked) whole
    Missing,     // nothing under the name, or a name that is no pack file's ("..", absolute)
    NotRegular,  // a folder, a FIFO, a device, a link in an archive: never read
    TooLarge,    // longer than the bound the caller gave (or it inflates past it)
    Damaged,     // cannot be read whole: an I/O error, a CRC that does not match, a bad stream
};

struct AssetRead {
    AssetStatus status = AssetStatus::Missing;
    std::string bytes;
    std::string error;  // why, naming the file; empty when Read or Missing
};

// What the check at start sees of a file without reading it whole.
struct AssetProbe {
    AssetStatus status = AssetStatus::Missing;  // Read when found, whatever its contents
    std::uintmax_t bytes = 0;                   // its length
    std::string head;                           // its first bytes, as many as were asked
    std::string error;
};

// The asset pack's files by name ("pictures/title.png": relative, '/' between folders). Every
// loader reads through this; no loader opens a pack file by itself. Backends: a folder and,
// in the native builds, a zip archive (or a folder inside one).
class AssetReader {
public:
    virtual ~AssetReader() = default;

    // The pack's name in messages: the folder, the archive, or ARCHIVE!/FOLDER.
    virtual const std::string& name() const = 0;
    // The whole of `file` when it holds at most `limit` bytes; never more than `limit` + 1
    // bytes in memory, whatever the file claims.
    virtual AssetRead read(std::string_view file, std::size_t limit) const = 0;
    // Whether `file` is there as a regular file, its length, and its first `headBytes` bytes
    // (fewer for a shorter file). A file of the `expectedBytes` it should have may be read
    // whole for what only that shows (an archive's CRC); one of another length is not.
    virtual AssetProbe probe(std::string_view file, std::size_t headBytes, std::uintmax_t expectedBytes) const = 0;
};

// A name that can be a file of the pack: not empty, relative, without "." or ".." parts.
bool isPackFileName(std::string_view file);

}  // namespace engine
