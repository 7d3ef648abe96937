/*
 * Reads a pack out of a zip archive through the libzip functions that ZipLibrary loads at run
 * time. openZipAssets opens and checks the archive, then gives the handle to a ZipAssets, which
 * keeps it until its own end. Both read and probe first look the member up with find, which
 * settles its name, size and type, and then inflate it with readMember under a byte limit. A probe
 * is the stricter of the two: it fails a stream longer than its entry claims, where a read accepts
 * one that stays within the limit.
 */
#include "zip_assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/zip_library.h"

namespace engine {

namespace {

// Closes a member on every way out.
struct Member {
    const ZipLibrary& zip;
    // Null when the open failed, and then there is nothing to close.
    zip_file_t* file;
    ~Member() {
        if (file) zip.fclose(file);
    }
};

// Owns the open archive and discards it at the end. Copying is deleted because two copies would
// discard the same handle twice.
class ZipAssets final : public AssetReader {
public:
    ZipAssets(const ZipLibrary& zip, zip_t* archive, std::string name, std::string prefix)
        : zip_(zip), archive_(archive), name_(std::move(name)), prefix_(std::move(prefix)) {}
    ~ZipAssets() override { zip_.discard(archive_); }
    ZipAssets(const ZipAssets&) = delete;
    ZipAssets& operator=(const ZipAssets&) = delete;

    const std::string& name() const override { return name_; }

    AssetRead read(std::string_view file, std::size_t limit) const override {
        AssetRead result;
        zip_stat_t st;
        const zip_int64_t index = find(file, st, result.status, result.error);
        if (index < 0) return result;
        return readMember(file, index, st.size, limit);
    }

    // Only reading a member whole shows a CRC that does not match or a stream that inflates
    // past its entry: the check reads each so, once, no further than its entry claims.
    AssetProbe probe(std::string_view file, std::size_t headBytes, std::uintmax_t expectedBytes) const override {
        AssetProbe result;
        zip_stat_t st;
        const zip_int64_t index = find(file, st, result.status, result.error);
        if (index < 0) return result;
        result.bytes = st.size;
        result.status = AssetStatus::Read;
        // A size other than the expected one already shows the mismatch, so nothing is inflated;
        // the status stays Read and the head empty.
        if (st.size != expectedBytes) return result;
        AssetRead whole =
            readMember(file, index, st.size, std::size_t(std::min<zip_uint64_t>(st.size, kMaxAssetFileSize)));
        // The limit was the entry's own size, so TooLarge means the stream ran past it: an entry
        // of 100 bytes that yields a 101st is damaged. An entry that itself claims more than
        // kMaxAssetFileSize keeps TooLarge.
        if (whole.status == AssetStatus::TooLarge && st.size <= kMaxAssetFileSize) {
            whole.status = AssetStatus::Damaged;
            whole.error = quotedShort(file) + " inflates past the " + std::to_string(st.size) + " bytes of its entry";
        }
        if (whole.status != AssetStatus::Read) return {whole.status, st.size, {}, std::move(whole.error)};
        whole.bytes.resize(std::min(headBytes, whole.bytes.size()));
        result.head = std::move(whole.bytes);
        return result;
    }

private:
    // The member holding `file` with its entry; -1 with `status` and `error` set when there is
    // none to read.
    zip_int64_t find(std::string_view file, zip_stat_t& st, AssetStatus& status, std::string& error) const {
        // Holds for a refused name and for one the archive lacks; both return without an error
        // text.
        status = AssetStatus::Missing;
        if (!isPackFileName(file)) return -1;
        // With the prefix "assets/pack/" the file "img/a.png" is looked up as
        // "assets/pack/img/a.png".
        const std::string member = prefix_ + std::string(file);
        const zip_int64_t index = zip_.name_locate(archive_, member.c_str(), 0);
        if (index < 0) return -1;
        zip_.stat_init(&st);
        if (zip_.stat_index(archive_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            status = AssetStatus::Damaged;
            error = quotedShort(file) + ": " + zip_.strerror(archive_);
            return -1;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // A link or a device is no picture, whatever the archive's maker stored.
        const bool unixMode =
            zip_.file_get_external_attributes(archive_, zip_uint64_t(index), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX;
        // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
        // 120777, a symbolic link. A type of 0 means none was recorded, and such a member is
        // accepted as a plain file.
        const mode_t type = unixMode ? mode_t(attributes >> 16) & S_IFMT : 0;
        if (type != 0 && type != S_IFREG) {
            status = AssetStatus::NotRegular;
            error = quotedShort(file) + " is not a regular file";
            return -1;
        }
        return index;
    }

    // Reads into place, never past one byte over the limit: a member's stream may inflate to far
    // more than its entry claims.
    AssetRead readMember(std::string_view file, zip_int64_t index, zip_uint64_t declared, std::size_t limit) const {
        // Refused on the entry's word alone, before the member is opened or memory is set aside
        // for it.
        if (declared > limit) return tooLarge(file, limit);
        Member member{zip_, zip_.fopen_index(archive_, zip_uint64_t(index), 0)};
        if (!member.file) return damaged(file, zip_.strerror(archive_));
        AssetRead result;
        std::string& out = result.bytes;
        // The spare byte leaves room to ask for more after the declared size, so an honest member
        // reaches its end without the buffer growing.
        out.resize(std::size_t(declared) + 1);
        std::size_t got = 0;
        for (;;) {
            if (got == out.size()) {
                if (got > limit) return tooLarge(file, limit);
                // Doubling is capped at limit + 1, enough to prove an overrun. An entry claiming
                // 10 bytes starts with 11, then goes to 4096 and 8192 while the limit allows.
                out.resize(std::min(limit + 1, std::max<std::size_t>(4096, out.size() * 2)));
            }
            const zip_int64_t n = zip_.fread(member.file, out.data() + got, out.size() - got);
            if (n < 0) return damaged(file, zip_.file_strerror(member.file));
            // The loop must run on to this zero even when the declared bytes are in, because
            // libzip compares the CRC at the end of the stream.
            if (n == 0) break;
            got += std::size_t(n);
        }
        if (got > limit) return tooLarge(file, limit);
        out.resize(got);
        result.status = AssetStatus::Read;
        return result;
    }

    static AssetRead tooLarge(std::string_view file, std::size_t limit) {
        return {AssetStatus::TooLarge, {}, quotedShort(file) + " is larger than " + std::to_string(limit) + " bytes"};
    }
    static AssetRead damaged(std::string_view file, const char* why) {
        return {AssetStatus::Damaged, {}, quotedShort(file) + " cannot be read: " + why};
    }

    // Held by reference, so it must outlive the reader; openZipAssets passes the library that
    // ZipLibrary::get keeps.
    const ZipLibrary& zip_;
    zip_t* archive_;
    std::string name_;
    std::string prefix_;  // "" or the folder's name and a slash
};

}  // namespace

std::unique_ptr<AssetReader> openZipAssets(const std::string& archive, const std::string& folder, std::string& error) {
    const ZipLibrary* zip = ZipLibrary::get();
    if (!zip) {
        error = archive + " is an archive, which cannot be read: " + ZipLibrary::error();
        return nullptr;
    }
    const std::string name = folder.empty() ? archive : archive + "!/" + folder;
    // Opened without blocking and checked before libzip sees it: a FIFO is refused.
    const int fd = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = archive + (fd < 0 ? std::string(": ") + std::strerror(errno) : " is not a regular file");
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    int code = 0;
    // On success libzip takes over the descriptor and closes it with the archive; on failure it is
    // still ours to close.
    zip_t* opened = zip->fdopen(fd, ZIP_RDONLY, &code);
    if (!opened) {
        ::close(fd);
        zip_error_t why;
        zip->error_init_with_code(&why, code);
        // The text belongs to `why`, so it is copied into `error` before error_fini frees it.
        error = archive + " cannot be read as an archive: " + zip->error_strerror(&why);
        zip->error_fini(&why);
        return nullptr;
    }
    return std::make_unique<ZipAssets>(*zip, opened, name, folder.empty() ? "" : folder + "/");
}

}  // namespace engine
