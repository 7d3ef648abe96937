#pragma once

#include <string>

#include "engine/asset_reader.h"

namespace engine {

// The pack as a folder of files. Files are opened without blocking and only regular ones are
// read (a FIFO in place of a picture is refused, not waited on), relative to the folder opened
// once.
class FolderAssets final : public AssetReader {
public:
    // An empty `dir` is the working folder.
    explicit FolderAssets(std::string dir);
    ~FolderAssets() override;
    FolderAssets(const FolderAssets&) = delete;
    FolderAssets& operator=(const FolderAssets&) = delete;

    const std::string& name() const override { return dir_; }
    AssetRead read(std::string_view file, std::size_t limit) const override;
    // Only a file's head is read: its bytes have no checksum to hold them to.
    AssetProbe probe(std::string_view file, std::size_t headBytes, std::uintmax_t expectedBytes) const override;

private:
    // The path `file` is opened by, relative to dirFd_.
    std::string pathOf(std::string_view file) const;

    std::string dir_;
    int dirFd_;  // the folder, or AT_FDCWD when it could not be opened (paths then carry it)
};

}  // namespace engine
