/*
 * Reads whole regular files up to a size limit, and replaces files by writing a temporary one and
 * renaming it over the target. Reads report through the status and error of FileRead; writes
 * return an error text, or nothing on success.
 */
#include "engine/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Callers pass errno as an argument, so it is taken before the string work here can change it.
std::string describe(std::string_view what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes the descriptor on every path out, keeping errno of the failure being reported.
class Fd {
public:
    // Takes ownership of the descriptor. A negative one is accepted and is not closed, so the
    // result of open can go straight in and be tested through get().
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            int saved = errno;
            ::close(fd_);
            errno = saved;
        }
    }
    int get() const { return fd_; }
    // Close reports errors (deferred write-back) that a destructor would swallow.
    bool close() {
        // Cleared before closing, so the destructor does not close the same number again, even
        // when this close fails.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    // write may take fewer bytes than offered, so what it took is cut off and the rest offered
    // again. Empty data succeeds at once. On false, errno is still that of the failed write, for
    // the caller to describe.
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable.
std::optional<std::string> syncDirectory(const std::filesystem::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return describe("cannot open directory", dir, errno);
    if (::fsync(fd.get()) != 0) return describe("cannot sync directory", dir, errno);
    return std::nullopt;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    // AT_FDCWD resolves a relative path against the working directory, as plain open does.
    return readRegularFileAt(AT_FDCWD, path, limit);
}

FileRead readRegularFileAt(int dirFd, const std::filesystem::path& path, std::size_t limit) {
    FileRead result;
    auto fail = [&result](FileRead::Status status, std::string error) {
        result.status = status;
        result.error = std::move(error);
        // Drops bytes already read, so a failed result carries no partial contents.
        result.contents.clear();
        return result;
    };
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. The type is checked
    // afterwards on the descriptor, so the file checked is the one that is read.
    Fd fd(::openat(dirFd, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // ENOTDIR means that part of the path is not a directory, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return fail(FileRead::Status::Missing, "");
        return fail(FileRead::Status::Unreadable, describe("cannot open", path, errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return fail(FileRead::Status::Unreadable, describe("cannot stat", path, errno));
    if (!S_ISREG(info.st_mode)) return fail(FileRead::Status::NotRegular, path.string() + " is not a regular file");
    const std::string tooLarge = path.string() + " is larger than " + std::to_string(limit) + " bytes";
    if (std::uintmax_t(info.st_size) > limit) return fail(FileRead::Status::TooLarge, tooLarge);
    // Read straight into its place: one byte more than the size shows that it grew.
    std::string& out = result.contents;
    out.resize(std::size_t(info.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        // With an unchanged file of 10 bytes the buffer has 11, and the read into the spare byte
        // returns 0. A full buffer therefore means growth: with a limit of 10000, a file first
        // seen at 100 bytes gets buffers of 101, 4096, 8192 and at last 10001 bytes, where one
        // byte past the limit is proof enough.
        if (got == out.size()) {
            if (got > limit) return fail(FileRead::Status::TooLarge, tooLarge);
            out.resize(std::min(limit + 1, std::max<std::size_t>(4096, out.size() * 2)));
        }
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(FileRead::Status::Unreadable, describe("cannot read", path, errno));
        }
        got += std::size_t(n);
    }
    if (got > limit) return fail(FileRead::Status::TooLarge, tooLarge);
    out.resize(got);
    result.status = FileRead::Status::Read;
    return result;
}

std::filesystem::path followLinks(const std::filesystem::path& path) {
    constexpr int kMostLinks = 40;  // the kernel's own limit (ELOOP)
    std::filesystem::path target = path;
    std::error_code ec;
    for (int i = 0; i < kMostLinks && std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)); ++i) {
        std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) break;
        // A relative link counts from the directory that holds it: a/b linking to c leads to a/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    // Links are resolved first because rename would replace the link itself, not the file it leads
    // to.
    const std::filesystem::path target = followLinks(path);
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create directory " + dir.string() + ": " + ec.message();

    // The temporary file sits beside the target, since rename cannot cross file systems.
    std::filesystem::path temp = target;
    temp += ".tmp";
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0) return describe("cannot create", temp, errno);
    std::optional<std::string> error;
    // The order matters: the data must reach the disk before the rename, or a crash could leave
    // the target's name on incomplete contents. Each step runs only if those before it succeeded,
    // so errno belongs to the step reported.
    if (!writeAll(fd.get(), contents)) error = describe("cannot write", temp, errno);
    else if (::fsync(fd.get()) != 0) error = describe("cannot sync", temp, errno);
    else if (!fd.close()) error = describe("cannot close", temp, errno);
    else if (::rename(temp.c_str(), target.c_str()) != 0) error = describe("cannot replace", target, errno);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The new contents are already in place here; an error now means only that the rename may not
    // survive a crash.
    return syncDirectory(dir);
}

}  // namespace engine
