/*
 * Shares one parsed definition and its texture among the users of a file for as long as the file's
 * text stays the same. Each load reads the file again and compares its text with the stored copy,
 * so an edited file is parsed anew.
 */
#include "engine/particle_definition_cache.h"

#include "engine/director.h"
#include "engine/file_io.h"
#include "engine/particle_texture.h"

namespace engine {

std::shared_ptr<const ParticleDefinitionCache::Entry> ParticleDefinitionCache::load(const std::string& plistFile) {
    FileRead file = readRegularFile(Director::instance().fullPath(plistFile), kMaxParticleDefinitionSize);
    auto entry = std::make_shared<Entry>();
    if (file.status != FileRead::Status::Read) {
        // A file that cannot be read loses its cached entry, and the failure itself is not stored.
        // Holders of the old entry keep it through their shared pointers.
        entries_.erase(plistFile);
        entry->problems = file.status == FileRead::Status::Missing ? "file not found" : file.error;
        return entry;
    }
    if (auto found = entries_.find(plistFile); found != entries_.end() && found->second.text == file.contents)
        return found->second.entry;
    entry->definition = parseParticleDefinition(file.contents, entry->problems);
    if (entry->definition) entry->texture = loadParticleTexture(*entry->definition, plistFile, entry->textureProblem);
    // Text that did not parse is stored too, so loading it again unchanged returns the same
    // problems without another parse.
    entries_[plistFile] = {std::move(file.contents), entry};
    return entry;
}

void ParticleDefinitionCache::removeUnused() {
    // A count of 1 means that only the map still holds the entry.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.entry.use_count() == 1; });
}

}  // namespace engine
