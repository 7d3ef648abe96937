#include "../assets/zip_assets.h"

namespace engine {

// The browser build has no zip library: its pack is a folder of the module's file system.
std::unique_ptr<AssetReader> openZipAssets(const std::string& archive, const std::string&, std::string& error) {
    error = archive + " is an archive, which this build does not read: name the pack's folder";
    return nullptr;
}

}  // namespace engine
