#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_definition.h"
#include "engine/particle_definition_cache.h"
#include "engine/texture.h"

namespace engine {

// A particle effect from a definition file. Particles live in the node's own
// coordinates, so they move with it. Every variance is drawn from the director's seeded
// random source: the same seed gives the same effect. The pool is sized once, at
// creation, so a frame never allocates.
//
// A finite effect stops emitting after its duration and removes itself from its parent
// when its last particle has died. A definition that is missing or malformed gives an
// empty effect that never emits and stays where it was put (so a caller's pointer to it
// stays good), plus a log line.
//
// The particles' motion is worked out only when they are read: a renderer drawing every frame
// sees it brought up to date each time, while a headless run that never draws never pays for
// it. Each update's step is kept until every particle has taken it, so the numbers come out
// exactly as if each particle had moved in every update.
class ParticleSystem : public Node {
public:
    // What a renderer draws: a square of side `size` centred on `position`, turned by
    // `rotation` (degrees, clockwise like a node).
    struct Particle {
        Vec2 position;
        float size = 0;
        float rotation = 0;
        Color4F color;
    };

    static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);

    const char* typeName() const override { return "Particles"; }

    const ParticleDefinition& definition() const { return *definition_; }
    std::size_t particleCount() const { return count_; }
    std::span<const Particle> particles() const {
        catchUp();
        return {particles_.data(), count_};
    }
    // Null when the definition names no picture that loads.
    const std::shared_ptr<Texture>& texture() const { return source_->texture; }
    BlendFunc blendFunc() const { return definition().blend; }

    // Still emitting.
    bool isActive() const { return active_; }
    // No longer emitting and every particle has died.
    bool isDone() const { return !active_ && count_ == 0; }

    void update(float dt) override;

private:
    // How a particle changes; kept beside `particles_`, index for index.
    struct Motion {
        float timeToLive;
        Color4F deltaColor;
        float deltaSize;
        float deltaRotation;
        Vec2 origin;  // where it was emitted
        // gravity mode
        Vec2 velocity;
        float radialAccel;
        float tangentialAccel;
        // radius mode
        float angle;         // radians
        float angularSpeed;  // radians a second
        float radius;
        float deltaRadius;
        std::uint64_t moved;  // how many of the system's updates its state has taken
    };

    // Steps kept for the particles that have not taken them: far more than any particle of
    // the game lives, so that catching up before one would be overwritten is rare.
    static constexpr std::uint64_t kKeptSteps = 1024;

    explicit ParticleSystem(std::shared_ptr<const ParticleDefinitionCache::Entry> source);
    void start();
    void emit();
    void advance(Particle& p, Motion& m, float dt) const;
    // Moves every particle through the steps it has not taken yet.
    void catchUp() const;

    // Shared with every effect of the same file; what moves is the system's own.
    std::shared_ptr<const ParticleDefinitionCache::Entry> source_;
    const ParticleDefinition* definition_;  // in source_, or an empty one
    // Brought up to date when read, hence mutable.
    mutable std::vector<Particle> particles_;
    mutable std::vector<Motion> motions_;
    std::vector<float> steps_;  // the step of update u at steps_[u % kKeptSteps]
    std::uint64_t updates_ = 0;
    mutable std::uint64_t caughtUp_ = 0;  // every particle has taken the steps before this update
    std::size_t count_ = 0;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = false;
};

}  // namespace engine
