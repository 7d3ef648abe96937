#pragma once

#include <memory>
#include <string>

#include "engine/asset_reader.h"

namespace engine {

// The pack inside a zip archive: the members under `folder` ("" for the archive's root,
// "assets/pack" for the form an APK keeps it in). Nothing, and `error` naming the archive, when
// `archive` is not a regular file that opens as a zip archive.
std::unique_ptr<AssetReader> openZipAssets(const std::string& archive, const std::string& folder, std::string& error);

}  // namespace engine
