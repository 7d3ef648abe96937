#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pack_archive {

// Writes every regular file under `pack` (the index with them) into the zip archive `archive`,
// each under `folder` + "/" + its name ("" for the archive's root), replacing `archive` whole.
// Pictures and sounds are stored as an APK stores them, not compressed again; the rest is
// deflated. Entries come sorted, with one fixed time, so that the same pack gives the same
// archive. Returns what went wrong, if anything.
std::optional<std::string> write(const std::filesystem::path& pack, const std::filesystem::path& archive,
                                 const std::string& folder = "");

}  // namespace pack_archive
