#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/asset_reader.h"
#include "engine/pack_index.h"

namespace engine {

// The asset pack a program runs on: where its files are read, and the index they are checked
// against.
struct AssetPack {
    std::unique_ptr<AssetReader> reader;
    PackIndex index;
};

// The files at `root`: a folder, a zip archive (its root is the pack), or ARCHIVE!/FOLDER, the
// form Android gives a folder inside an APK ("/data/app/.../base.apk!/assets/pack"). Nothing,
// and `error` naming `root`, when it is neither, or the archive does not open as one.
std::unique_ptr<AssetReader> openAssetReader(const std::string& root, std::string& error);

// The pack at `root`, read before anything runs: nothing, and `error` naming it, when its files
// cannot be read (above) or it has no readable "pack.index" (a folder without one is not a pack).
std::optional<AssetPack> openAssetPack(const std::string& root, std::string& error);

// The start of every host, once the log is in place: checks every file of the pack's index,
// logs in one warning each that is missing or damaged, and makes the pack the director's.
void useAssetPack(AssetPack pack);

}  // namespace engine
