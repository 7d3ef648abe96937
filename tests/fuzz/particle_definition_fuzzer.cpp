// libFuzzer target: the particle definition reader, and the decoder of the picture a definition
// may embed, take any text without a crash, a leak or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/particle_definition.h"
#include "engine/particle_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problems;
    const auto definition =
        engine::parseParticleDefinition(std::string_view(reinterpret_cast<const char*>(data), size), problems);
    if (definition && !definition->textureImageData.empty())
        (void)engine::decodeEmbeddedTexture("fuzz", definition->textureImageData, problems);
    return 0;
}
