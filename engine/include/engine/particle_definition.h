#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

enum class EmitterType { Gravity = 0, Radius = 1 };

// OpenGL blend factors, as the definition files store them.
struct BlendFunc {
    static constexpr int kOne = 1;
    static constexpr int kSrcAlpha = 0x0302;
    static constexpr int kOneMinusSrcAlpha = 0x0303;

    int source = kSrcAlpha;
    int destination = kOneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
};

// What a particle definition file describes. Every field has a usable default, so a
// file may leave out any key. Angles in degrees (90 points up), colours 0..1, times in
// seconds, distances in points.
struct ParticleDefinition {
    static constexpr int kMaxParticlesLimit = 10000;  // bounds the pool a file can ask for
    static constexpr float kSameAsStart = -1;         // finish size equal to the start size

    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 100;
    float duration = -1;  // negative: emits for ever
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    Vec2 positionVariance;

    // gravity mode
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;

    // radius mode
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float startSize = 16, startSizeVariance = 0;
    float finishSize = kSameAsStart, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;

    BlendFunc blend;
    std::string textureFileName;
    std::string textureImageData;  // base64 of a gzip-compressed picture

    // Particles a second: enough to keep the pool full at the mean life.
    float emissionRate() const { return life > 0 ? float(maxParticles) / life : 0; }
};

// The largest definition file read; the game's are a few kilobytes, pictures embedded.
inline constexpr std::size_t kMaxParticleDefinitionSize = 4u << 20;

// Reads the text of an XML property-list definition (a file is read through
// ParticleDefinitionCache, which refuses one that is not a regular file of at most
// kMaxParticleDefinitionSize bytes). Nothing when it is not a property list; a key whose
// value is not a number keeps its default. Either way `problems` tells what was wrong
// (empty when nothing was).
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text, std::string& problems);

}  // namespace engine
