/*
 * Works out the asset pack folder from the binary's own, by looking at the disk.
 */
#include "pack_location.h"

namespace host {

std::filesystem::path packDirFor(const std::filesystem::path& binaryDir) {
    const std::filesystem::path parent = binaryDir.parent_path();
    const std::filesystem::path buildTree = parent / "pack";
    std::error_code ec;
    // With an error code, a missing or unreadable folder reads as false instead of throwing.
    if (std::filesystem::is_directory(buildTree, ec)) return buildTree;
    return parent / "share" / "maternity";
}

} // namespace host
