#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What reading a file of outside input gave.
struct FileRead {
    enum class Status {
        Read,        // `contents` holds the whole file
        Missing,     // nothing at the path
        NotRegular,  // a directory, a FIFO, a device, a socket: never read
        TooLarge,    // a regular file longer than the limit (or one that grows past it)
        Unreadable,  // permissions, an I/O error
    };
    Status status = Status::Missing;
    std::string contents;
    std::string error;  // what went wrong, naming the path; empty when Read or Missing
};

// The whole of a regular file of at most `limit` bytes. Opening does not block (a FIFO at
// the path is refused, not waited on) and no more than `limit` + 1 bytes are ever read.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit);
// The same for `path` relative to the open folder `dirFd` (AT_FDCWD: the working folder).
FileRead readRegularFileAt(int dirFd, const std::filesystem::path& path, std::size_t limit);

// The file `path` names once symbolic links are followed (as many as the system follows in
// one lookup); `path` itself when it is not a link or the link cannot be read.
std::filesystem::path followLinks(const std::filesystem::path& path);

// Replaces `path` with `contents` so that a crash at any point leaves either the old file or
// the new one, never a mix: writes "<path>.tmp" beside it, fsyncs it, renames it over `path`,
// then fsyncs the directory. A symbolic link at `path` is written through: its target is
// replaced that way, in the target's folder, and the link stays. Missing parent directories
// are created. A stray "<path>.tmp" from an interrupted earlier write is simply overwritten.
// Returns what went wrong, if anything. Every failure but the last step's leaves `path` as it
// was; a failed directory sync comes after the new contents are in place.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
