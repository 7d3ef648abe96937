#pragma once

#include <optional>
#include <string>

#include "engine/pack_index.h"

namespace host {

// The index of the pack at `dir`, read before anything runs: a folder without one is not a
// pack, and the program stops at start with `error`, which names the folder.
std::optional<engine::PackIndex> readAssetPack(const std::string& dir, std::string& error);

// Makes the pack the engine's assets, once the services are in place, and logs in one
// warning every file of the index that is missing or damaged.
void useAssetPack(const std::string& dir, engine::PackIndex index);

}  // namespace host
