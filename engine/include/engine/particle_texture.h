#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/particle_definition.h"
#include "engine/texture.h"

namespace engine {

// A picture embedded in a definition: base64 of the gzip-compressed picture file.
// Null, with the reason in `problem`, when the data does not decode.
std::shared_ptr<Texture> decodeEmbeddedTexture(const std::string& name, std::string_view base64, std::string& problem);

// The texture of a definition read from `plistFile`. The named picture, looked up beside
// the definition, comes first, so that it is shared through the texture cache; the
// embedded picture stands in when the named one is missing. Null, with the reason in
// `problem`, when neither loads.
std::shared_ptr<Texture> loadParticleTexture(const ParticleDefinition& definition, const std::string& plistFile,
                                             std::string& problem);

}  // namespace engine
