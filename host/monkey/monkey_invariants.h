#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace host {

// What must hold on every frame the monkey samples, whatever the player did: saved progress
// never goes down, every node stands at a finite place, every progress bar is within 0..100,
// and a scene that takes the back key still reacts to it.
class MonkeyInvariants {
public:
    // Frames a scene has to react to the back key: with a scene change, a sound, a setting,
    // a call to the Java side, anything traced.
    static constexpr long long kBackKeyFrames = 180;

    // A percentage a progress bar may show: 0 to 100, both ends included.
    static bool sensiblePercentage(float percentage) { return percentage >= 0 && percentage <= 100; }

    void backKeySent(const engine::Scene* scene, std::uint64_t traceEvents, long long frame);
    // The first invariant broken, described; nothing while all hold.
    std::optional<std::string> check(engine::Director& director, std::uint64_t traceEvents);

private:
    std::optional<std::string> checkNodes(const engine::Node& node) const;

    int savedProgress_ = 0;
    struct PendingBack {
        const engine::Scene* scene;
        std::uint64_t traceEvents;
        long long frame;
    };
    std::optional<PendingBack> back_;
};

}  // namespace host
