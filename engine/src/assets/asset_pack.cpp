/*
 * Turns a path into a readable asset pack and hands it to the Director. The path is tried as a
 * folder, then as an archive, then as an archive with a folder named after "!/". The reader found
 * is asked for the pack's index, and the two travel together as one AssetPack. A failure up to
 * there gives an empty result, while damaged files found when the pack is put to use only raise a
 * warning.
 */
#include "engine/asset_pack.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "engine/director.h"
#include "engine/folder_assets.h"
#include "zip_assets.h"

namespace engine {

namespace {

enum class Kind { Folder, File, Other, Absent };

Kind kindOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Kind::Absent;
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

}  // namespace

std::unique_ptr<AssetReader> openAssetReader(const std::string& root, std::string& error) {
    const Kind kind = kindOf(root);
    if (kind == Kind::Folder) return std::make_unique<FolderAssets>(root);
    if (kind == Kind::File) return openZipAssets(root, "", error);
    // Saved now because each stat in the loop below may overwrite errno, and the closing message
    // is about the whole path.
    const int absent = errno;
    // ARCHIVE!/FOLDER: the archive is the longest part before a "!/" that is a file.
    for (auto bang = root.rfind("!/"); kind == Kind::Absent && bang != std::string::npos && bang > 0;
         bang = root.rfind("!/", bang - 1)) {
        // For "a.zip!/b!/c" this tries "a.zip!/b" first and then "a.zip", whose folder is "b!/c".
        const std::string archive = root.substr(0, bang);
        if (kindOf(archive) != Kind::File) continue;
        std::string folder = root.substr(bang + 2);
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        // An empty folder stands for the archive's root, so only a non-empty one must pass as a
        // name.
        if (!folder.empty() && !isPackFileName(folder)) {
            error = root + " does not name a folder inside " + archive;
            return nullptr;
        }
        return openZipAssets(archive, folder, error);
    }
    error = kind == Kind::Absent ? root + ": " + std::strerror(absent) : root + " is neither a folder nor an archive";
    return nullptr;
}

std::optional<AssetPack> openAssetPack(const std::string& root, std::string& error) {
    std::unique_ptr<AssetReader> reader = openAssetReader(root, error);
    if (!reader) return std::nullopt;
    std::optional<PackIndex> index = PackIndex::read(*reader, error);
    if (!index) return std::nullopt;
    return AssetPack{std::move(reader), std::move(*index)};
}

void useAssetPack(AssetPack pack) {
    Director& director = Director::instance();
    // Checked while the reader is still held here; it moves to the Director below.
    const std::vector<std::string> problems = pack.index.check(*pack.reader);
    if (!problems.empty()) {
        std::string text = std::to_string(problems.size()) + " file(s) of the pack missing or damaged: ";
        for (std::size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : "") + problems[i];
        director.warn("Pack", text);
    }
    director.setAssets(std::move(pack.reader));
    director.setPackIndex(std::move(pack.index));
}

}  // namespace engine
