#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/director.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Times are float sums of frame steps; one within this margin of its goal has reached it.
constexpr float kEpsilon = 1e-4f;

// No draw for a zero variance, so plain effects leave the shared random sequence alone.
float vary(Random& random, float base, float variance) {
    return variance == 0 ? base : base + variance * random.signedUnit();
}

Color4F varyColor(Random& random, const Color4F& base, const Color4F& variance) {
    // Braced initialisation fixes the order of the draws.
    const Color4F c{vary(random, base.r, variance.r), vary(random, base.g, variance.g),
                    vary(random, base.b, variance.b), vary(random, base.a, variance.a)};
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}

Vec2 polar(float radians, float length) { return {std::cos(radians) * length, std::sin(radians) * length}; }

// The distance as glibc's hypotf works it out (squares exact in double, the root rounded to float),
// without its call and overflow check; plain IEEE arithmetic, so the same on every C library.
float distanceFromOrigin(Vec2 p) { return float(std::sqrt(double(p.x) * p.x + double(p.y) * p.y)); }

}  // namespace

// The result is never null. If the definition did not load, the effect comes back without being
// started; a missing texture only gives a warning.
std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    Director& director = Director::instance();
    std::unique_ptr<ParticleSystem> system(new ParticleSystem(director.particleDefinitions().load(plistFile)));
    const ParticleDefinitionCache::Entry& source = *system->source_;
    // Problems are reported even when there is a definition, since a bad number in the file still
    // leaves one that works with defaults.
    if (!source.problems.empty()) director.warn("Particles", "\"" + plistFile + "\": " + source.problems);
    if (!source.definition) return system;
    if (!source.texture) director.warn("Particles", "\"" + plistFile + "\": " + source.textureProblem);
    system->start();
    return system;
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinitionCache::Entry> source)
    : source_(std::move(source)) {
    // A definition that did not load gives an effect with no pool.
    static const ParticleDefinition kNothing = [] {
        ParticleDefinition d;
        d.maxParticles = 0;
        return d;
    }();
    // This raw pointer aims into the entry that source_ keeps alive, or at the static stand-by, so
    // it stays valid when the cache drops the entry.
    definition_ = source_->definition ? &*source_->definition : &kNothing;
}

void ParticleSystem::start() {
    particles_.resize(std::size_t(definition_->maxParticles));
    motions_.resize(particles_.size());
    steps_.resize(kKeptSteps);
    active_ = true;
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (updates_ - caughtUp_ >= kKeptSteps) catchUp();  // before the oldest step kept is overwritten
    if (!steps_.empty()) steps_[updates_ % kKeptSteps] = dt;
    ++updates_;
    for (std::size_t i = 0; i < count_;) {
        Motion& m = motions_[i];
        m.timeToLive -= dt;
        if (m.timeToLive > kEpsilon) {
            ++i;
            continue;
        }
        --count_;
        particles_[i] = particles_[count_];
        motions_[i] = motions_[count_];
    }

    // New particles show their starting state in the frame they appear.
    if (active_) {
        emitCounter_ += dt * definition_->emissionRate();
        while (count_ < particles_.size() && emitCounter_ >= 1 - kEpsilon) {
            emit();
            emitCounter_ -= 1;
        }
        // A full pool owes at most one particle, emitted as soon as a slot frees, so a
        // steady effect keeps its count instead of dipping each cycle.
        emitCounter_ = std::min(emitCounter_, 1.f);
        elapsed_ += dt;
        if (definition_->duration >= 0 && elapsed_ >= definition_->duration - kEpsilon) active_ = false;
    }

    if (isDone()) removeFromParent();
}

void ParticleSystem::emit() {
    const ParticleDefinition& d = *definition_;
    Random& random = Director::instance().random();
    Particle& p = particles_[count_];
    Motion& m = motions_[count_];
    ++count_;
    m.moved = updates_;  // it starts from this update's state

    m.timeToLive = std::max(0.f, vary(random, d.life, d.lifeVariance));
    const float perLife = m.timeToLive > 0 ? 1 / m.timeToLive : 0;
    m.origin = {vary(random, 0, d.positionVariance.x), vary(random, 0, d.positionVariance.y)};
    p.position = m.origin;

    const Color4F startColor = varyColor(random, d.startColor, d.startColorVariance);
    const Color4F endColor = varyColor(random, d.finishColor, d.finishColorVariance);
    p.color = startColor;
    m.deltaColor = {(endColor.r - startColor.r) * perLife, (endColor.g - startColor.g) * perLife,
                    (endColor.b - startColor.b) * perLife, (endColor.a - startColor.a) * perLife};

    const float startSize = std::max(0.f, vary(random, d.startSize, d.startSizeVariance));
    const float endSize = d.finishSize == ParticleDefinition::kSameAsStart
                              ? startSize
                              : std::max(0.f, vary(random, d.finishSize, d.finishSizeVariance));
    p.size = startSize;
    m.deltaSize = (endSize - startSize) * perLife;

    p.rotation = vary(random, d.rotationStart, d.rotationStartVariance);
    m.deltaRotation = (vary(random, d.rotationEnd, d.rotationEndVariance) - p.rotation) * perLife;

    const float angle = vary(random, d.angle, d.angleVariance) * kRadiansPerDegree;
    if (d.emitterType == EmitterType::Gravity) {
        m.velocity = polar(angle, vary(random, d.speed, d.speedVariance));
        m.radialAccel = vary(random, d.radialAccel, d.radialAccelVariance);
        m.tangentialAccel = vary(random, d.tangentialAccel, d.tangentialAccelVariance);
    } else {
        m.angle = angle;
        m.radius = vary(random, d.maxRadius, d.maxRadiusVariance);
        m.deltaRadius = (d.minRadius - m.radius) * perLife;
        m.angularSpeed = vary(random, d.rotatePerSecond, d.rotatePerSecondVariance) * kRadiansPerDegree;
        p.position = m.origin + polar(m.angle, m.radius);
    }
}

void ParticleSystem::catchUp() const {
    for (std::size_t i = 0; i < count_; ++i) {
        Motion& m = motions_[i];
        for (; m.moved < updates_; ++m.moved) advance(particles_[i], m, steps_[m.moved % kKeptSteps]);
    }
    caughtUp_ = updates_;
}

void ParticleSystem::advance(Particle& p, Motion& m, float dt) const {
    if (definition_->emitterType == EmitterType::Gravity) {
        // Radial and tangential accelerations act about the emitter's origin.
        const float distance = distanceFromOrigin(p.position);
        const Vec2 radial = distance > 0 ? p.position * (1 / distance) : Vec2{};
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * m.radialAccel + tangential * m.tangentialAccel + definition_->gravity;
        m.velocity += accel * dt;
        p.position += m.velocity * dt;
    } else {
        m.angle += m.angularSpeed * dt;
        m.radius += m.deltaRadius * dt;
        p.position = m.origin + polar(m.angle, m.radius);
    }
    p.color = {p.color.r + m.deltaColor.r * dt, p.color.g + m.deltaColor.g * dt, p.color.b + m.deltaColor.b * dt,
               p.color.a + m.deltaColor.a * dt};
    p.size = std::max(0.f, p.size + m.deltaSize * dt);
    p.rotation += m.deltaRotation * dt;
}

}  // namespace engine
