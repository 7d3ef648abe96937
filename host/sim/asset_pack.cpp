/*
 * Loads a pack in two steps: the index is read first and can fail, then index and folder go to the
 * director.
 */
#include "asset_pack.h"

#include <vector>

#include "engine/director.h"

namespace host {

std::optional<engine::PackIndex> readAssetPack(const std::string& dir, std::string& error) {
    return engine::PackIndex::read(dir, error);
}

void useAssetPack(const std::string& dir, engine::PackIndex index) {
    engine::Director& director = engine::Director::instance();
    // Problems are logged but do not stop the run. The check comes before the index is moved into
    // the director below.
    const std::vector<std::string> problems = index.check(dir);
    if (!problems.empty()) {
        std::string text = std::to_string(problems.size()) + " file(s) of the pack missing or damaged: ";
        for (std::size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : "") + problems[i];
        director.log("Pack", text);
    }
    director.setAssetRoot(dir);
    director.setPackIndex(std::move(index));
}

}  // namespace host
