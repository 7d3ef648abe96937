/*
 * Loads particle definitions and their textures, keyed by file name. Each load reads the file
 * again but reuses the parsed entry while the bytes are unchanged, so an edited file takes effect
 * at its next load.
 */
#include "engine/particle_definition_cache.h"

#include "engine/director.h"
#include "engine/particle_texture.h"

namespace engine {

std::shared_ptr<const ParticleDefinitionCache::Entry> ParticleDefinitionCache::load(const std::string& plistFile) {
    AssetRead file = Director::instance().readAsset(plistFile, kMaxParticleDefinitionSize);
    auto entry = std::make_shared<Entry>();
    if (file.status != AssetStatus::Read) {
        // The failure entry is returned but not kept, so the next load starts afresh.
        entries_.erase(plistFile);
        entry->problems = file.status == AssetStatus::Missing ? "file not found" : file.error;
        return entry;
    }
    if (auto found = entries_.find(plistFile); found != entries_.end() && found->second.text == file.bytes)
        return found->second.entry;
    entry->definition = parseParticleDefinition(file.bytes, entry->problems);
    if (entry->definition) entry->texture = loadParticleTexture(*entry->definition, plistFile, entry->textureProblem);
    entries_[plistFile] = {std::move(file.bytes), entry};
    return entry;
}

void ParticleDefinitionCache::removeUnused() {
    // A count of one means that only the map still holds the entry.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.entry.use_count() == 1; });
}

}  // namespace engine
