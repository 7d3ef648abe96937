#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/particle_definition.h"
#include "engine/texture.h"

namespace engine {

// Definition files parsed once and shared, with their pictures, by every effect made from
// the same file: an effect made again and again (on a timer, at each birth) reads its file
// but parses and decodes nothing. A file whose text has changed is parsed again. The
// director drops the definitions no effect uses when it replaces a scene, and all of them
// with its textures (purge, reset).
class ParticleDefinitionCache {
public:
    struct Entry {
        std::optional<ParticleDefinition> definition;  // nothing when the file did not read or parse
        std::string problems;                          // what was wrong with the file, if anything
        std::shared_ptr<Texture> texture;              // null when no picture loads
        std::string textureProblem;
    };

    // `plistFile` is looked up under the director's asset root.
    std::shared_ptr<const Entry> load(const std::string& plistFile);
    void removeAll() { entries_.clear(); }
    // Drops the definitions no effect holds.
    void removeUnused();
    std::size_t size() const { return entries_.size(); }

private:
    struct Parsed {
        std::string text;
        std::shared_ptr<const Entry> entry;
    };
    std::unordered_map<std::string, Parsed> entries_;
};

}  // namespace engine
