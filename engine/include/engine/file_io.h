#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file. std::nullopt when it cannot be read: `error` then says why, and stays
// empty when the file simply does not exist.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string& error);

// Durable files survive a crash of the machine; a throwaway one (a run's temporary
// settings) is still replaced whole but skips the syncs, which cost more than the run.
enum class Durability { Durable, Throwaway };

// Replaces `path` with `contents` so that a crash at any point leaves either the old file or
// the new one, never a mix: writes "<path>.tmp" beside it, fsyncs it, renames it over `path`,
// then fsyncs the directory (no syncs for a throwaway file). Missing parent directories are created. A stray "<path>.tmp"
// from an interrupted earlier write is simply overwritten.
// Returns what went wrong, if anything. Every failure but the last step's leaves `path` as
// it was; a failed directory sync comes after the new contents are in place.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents,
                                               Durability durability = Durability::Durable);

}  // namespace engine
