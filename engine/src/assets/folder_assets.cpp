/*
 * Serves pack files from a directory on disk, reading them whole or probing their size and first
 * bytes. The constructor opens the directory once, and later calls resolve names against that
 * descriptor, or against a joined path when there is none. A name must pass isPackFileName before
 * the disk is touched, and one that does not exist is told apart from one that cannot be read.
 */
#include "engine/folder_assets.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/file_io.h"
#include "engine/log.h"

namespace engine {

// O_PATH gives a handle that serves only to resolve names, so the folder need not be listable.
// dir_ must be initialised before dirFd_, which is opened from it.
FolderAssets::FolderAssets(std::string dir)
    : dir_(std::move(dir)), dirFd_(dir_.empty() ? AT_FDCWD : ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    // AT_FDCWD is itself negative, so an empty dir_ passes through unchanged. A failed open lands
    // on it too, and pathOf then puts dir_ in front of the name.
    if (dirFd_ < 0) dirFd_ = AT_FDCWD;
}

FolderAssets::~FolderAssets() {
    if (dirFd_ != AT_FDCWD) ::close(dirFd_);
}

std::string FolderAssets::pathOf(std::string_view file) const {
    if (dirFd_ != AT_FDCWD && !dir_.empty()) return std::string(file);
    return dir_.empty() ? std::string(file) : dir_ + "/" + std::string(file);
}

AssetRead FolderAssets::read(std::string_view file, std::size_t limit) const {
    AssetRead result;
    if (!isPackFileName(file)) return result;
    FileRead read = readRegularFileAt(dirFd_, pathOf(file), limit);
    switch (read.status) {
    case FileRead::Status::Read:
        result.status = AssetStatus::Read;
        result.bytes = std::move(read.contents);
        break;
    case FileRead::Status::Missing:
        break;
    case FileRead::Status::NotRegular:
        result.status = AssetStatus::NotRegular;
        result.error = quotedShort(file) + " is not a regular file";
        break;
    case FileRead::Status::TooLarge:
        result.status = AssetStatus::TooLarge;
        result.error = quotedShort(file) + " is larger than " + std::to_string(limit) + " bytes";
        break;
    case FileRead::Status::Unreadable:
        result.status = AssetStatus::Damaged;
        result.error = read.error;
        break;
    }
    return result;
}

AssetProbe FolderAssets::probe(std::string_view file, std::size_t headBytes, std::uintmax_t) const {
    AssetProbe result;
    if (!isPackFileName(file)) return result;
    const std::string path = pathOf(file);
    auto fail = [&](AssetStatus status, std::string error) {
        result.status = status;
        result.error = std::move(error);
        return result;
    };
    struct stat info {};
    if (headBytes == 0) {
        // Only what the folder says of it: nothing is opened.
        if (::fstatat(dirFd_, path.c_str(), &info, 0) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return result;
            return fail(AssetStatus::Damaged, quotedShort(file) + ": " + std::strerror(errno));
        }
    } else {
        // O_NONBLOCK keeps a FIFO without a writer from hanging the open. Type, size and head then
        // all come from this one descriptor, so they describe the same file.
        const int fd = ::openat(dirFd_, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return result;
            return fail(AssetStatus::Damaged, quotedShort(file) + ": " + std::strerror(errno));
        }
        ssize_t n = 0;
        const bool stated = ::fstat(fd, &info) == 0;
        if (stated && S_ISREG(info.st_mode)) {
            result.head.resize(headBytes);
            do n = ::pread(fd, result.head.data(), headBytes, 0);
            while (n < 0 && errno == EINTR);
        }
        // Kept before the close, which may change errno.
        const int err = errno;
        ::close(fd);
        if (!stated || n < 0) return fail(AssetStatus::Damaged, quotedShort(file) + ": " + std::strerror(err));
        // Cuts the buffer to what was read: a 5-byte file probed for 16 bytes gives a head of 5.
        result.head.resize(std::size_t(n));
    }
    if (!S_ISREG(info.st_mode)) return fail(AssetStatus::NotRegular, quotedShort(file) + " is not a regular file");
    result.status = AssetStatus::Read;
    result.bytes = std::uintmax_t(info.st_size);
    return result;
}

}  // namespace engine
