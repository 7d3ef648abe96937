/*
 * Lists and sorts the files first, then queues each one in a zip made under a temporary name
 * beside the target, and renames it over the target once it is closed. A failure while adding or
 * closing therefore leaves the previous archive as it was. libzip reads the queued files and
 * writes the output in zip_close, so trouble with a file's contents can surface there rather than
 * in the loop.
 */
#include "pack_archive.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include <zip.h>

namespace pack_archive {

namespace {

// Already compressed: deflating them again gains nothing and costs every read.
bool storedAsIs(const std::string& name) {
    for (const char* ext : {".png", ".jpeg", ".jpg", ".mp3"})
        if (name.ends_with(ext)) return true;
    return false;
}

std::vector<std::string> filesUnder(const std::filesystem::path& pack, std::error_code& ec) {
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(pack, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(std::filesystem::relative(it->path(), pack, ec).generic_string());
    // Directory iteration has no fixed order, so without the sort the entries could change places
    // between machines.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::optional<std::string> write(const std::filesystem::path& pack, const std::filesystem::path& archive,
                                 const std::string& folder) {
    std::error_code ec;
    const std::vector<std::string> files = filesUnder(pack, ec);
    if (ec) return "cannot list " + pack.string() + ": " + ec.message();
    std::filesystem::path temp = archive;
    temp += ".tmp";
    int code = 0;
    zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return "cannot create " + temp.string();
    const std::string prefix = folder.empty() ? "" : folder + "/";
    // 1 January 2000: a fixed time keeps the archive the same from build to build.
    constexpr time_t kTime = 946684800;
    for (const std::string& file : files) {
        zip_source_t* source = zip_source_file(zip, (pack / file).c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(zip, (prefix + file).c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (source) zip_source_free(source);
            // The message is copied first, because zip_discard frees the archive that owns the
            // text.
            const std::string error = "cannot add " + file + ": " + zip_strerror(zip);
            zip_discard(zip);
            std::filesystem::remove(temp, ec);
            return error;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), storedAsIs(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, zip_uint64_t(index), kTime, 0);
    }
    if (zip_close(zip) != 0) {
        const std::string error = "cannot write " + temp.string() + ": " + zip_strerror(zip);
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(zip);
        std::filesystem::remove(temp, ec);
        return error;
    }
    std::filesystem::rename(temp, archive, ec);
    if (ec) return "cannot replace " + archive.string() + ": " + ec.message();
    return std::nullopt;
}

}  // namespace pack_archive
