/*
 * Turns the property-list text of a particle effect into a ParticleDefinition. The text first
 * becomes a dictionary, then PlistReader copies its values by key into a definition that starts
 * out with its defaults. An absent key or an unusable number leaves the default in place. An
 * unusable number also adds to the problems text without stopping the parse, so a definition can
 * be returned together with problems. Only text that yields no dictionary gives no definition.
 */
#include "engine/particle_definition.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/decimal.h"
#include "plist_dictionary.h"

namespace engine {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text that is all white space gives an empty view. Without this return the arithmetic below
    // would run on npos.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Typed reads of a property-list dictionary's values.
class PlistReader {
public:
    PlistReader(const PlistDictionary& values, std::string& problems) : values_(values), problems_(problems) {}

    void read(std::string_view key, float& out) {
        if (const auto v = number(key)) out = float(*v);
    }
    void read(std::string_view key, int& out) {
        // The clamp comes before the rounding so that the result fits an int. Halves round away
        // from zero, so 2.5 is read as 3.
        if (const auto v = number(key)) out = int(std::lround(std::clamp(*v, -1e9, 1e9)));
    }
    void read(std::string_view key, std::string& out) {
        // The element type is not looked at and no problem is noted. A key that is present with
        // empty text replaces the default with an empty string.
        if (const auto it = values_.find(std::string(key)); it != values_.end()) out = trimmed(it->second.text);
    }

private:
    std::optional<double> number(std::string_view key) {
        const auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        const std::string_view type = it->second.element;
        // These elements carry their value in their name and have no text, so they must be handled
        // before the text is parsed.
        if (type == "true") return 1.0;
        if (type == "false") return 0.0;
        const std::string_view text = trimmed(it->second.text);
        // Infinities and NaN are refused as well, so they cannot reach the simulation through a
        // definition.
        if (const std::optional<double> v = parseDouble(text); v && std::isfinite(*v)) return v;
        // Several problems are joined in the order of the reads, as in "angle" is not a number;
        // "speed" is not a number.
        if (!problems_.empty()) problems_ += "; ";
        problems_ += "\"" + std::string(key) + "\" is not a number";
        return std::nullopt;
    }

    // Both members are references, so the dictionary and the problems string must outlive the
    // reader.
    const PlistDictionary& values_;
    std::string& problems_;
};

// The prefix "startColor" reads "startColorRed" and so on. Each channel is read by itself, so one
// that is missing keeps its own default.
void readColor(PlistReader& in, const std::string& prefix, Color4F& c) {
    in.read(prefix + "Red", c.r);
    in.read(prefix + "Green", c.g);
    in.read(prefix + "Blue", c.b);
    in.read(prefix + "Alpha", c.a);
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(std::string_view text, std::string& problems) {
    problems.clear();
    const std::optional<PlistDictionary> dict = parsePlistDictionary(text, problems);
    if (!dict) return std::nullopt;

    PlistReader in(*dict, problems);
    ParticleDefinition d;
    int emitter = int(d.emitterType);
    in.read("emitterType", emitter);
    // A number that is not the Radius value becomes Gravity, so no value outside these two enters
    // the enum.
    d.emitterType = emitter == int(EmitterType::Radius) ? EmitterType::Radius : EmitterType::Gravity;
    in.read("maxParticles", d.maxParticles);
    // ParticleSystem::start converts this count to an unsigned pool size, so a negative number
    // must not get through, and the upper limit bounds the memory of the pool.
    d.maxParticles = std::clamp(d.maxParticles, 0, ParticleDefinition::kMaxParticlesLimit);
    in.read("duration", d.duration);
    in.read("particleLifespan", d.life);
    in.read("particleLifespanVariance", d.lifeVariance);
    in.read("angle", d.angle);
    in.read("angleVariance", d.angleVariance);
    in.read("sourcePositionVariancex", d.positionVariance.x);
    in.read("sourcePositionVariancey", d.positionVariance.y);

    in.read("speed", d.speed);
    in.read("speedVariance", d.speedVariance);
    in.read("gravityx", d.gravity.x);
    in.read("gravityy", d.gravity.y);
    in.read("radialAcceleration", d.radialAccel);
    in.read("radialAccelVariance", d.radialAccelVariance);
    in.read("tangentialAcceleration", d.tangentialAccel);
    in.read("tangentialAccelVariance", d.tangentialAccelVariance);

    in.read("maxRadius", d.maxRadius);
    in.read("maxRadiusVariance", d.maxRadiusVariance);
    in.read("minRadius", d.minRadius);
    in.read("rotatePerSecond", d.rotatePerSecond);
    in.read("rotatePerSecondVariance", d.rotatePerSecondVariance);

    readColor(in, "startColor", d.startColor);
    readColor(in, "startColorVariance", d.startColorVariance);
    readColor(in, "finishColor", d.finishColor);
    readColor(in, "finishColorVariance", d.finishColorVariance);
    in.read("startParticleSize", d.startSize);
    in.read("startParticleSizeVariance", d.startSizeVariance);
    in.read("finishParticleSize", d.finishSize);
    in.read("finishParticleSizeVariance", d.finishSizeVariance);
    in.read("rotationStart", d.rotationStart);
    in.read("rotationStartVariance", d.rotationStartVariance);
    in.read("rotationEnd", d.rotationEnd);
    in.read("rotationEndVariance", d.rotationEndVariance);

    in.read("blendFuncSource", d.blend.source);
    in.read("blendFuncDestination", d.blend.destination);
    in.read("textureFileName", d.textureFileName);
    in.read("textureImageData", d.textureImageData);
    return d;
}

}  // namespace engine
