/*
 * Tests the game's state against a few rules and describes the first one broken. check() compares
 * the saved progress with the last value it saw, then settles a pending back key, then walks the
 * running scene's nodes depth first. backKeySent() opens that pending record, so it has to be told
 * of a key before the key takes effect.
 */
#include "monkey_invariants.h"

#include <cmath>

#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"

namespace host {

namespace {

bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string nameOf(const engine::Node& node) {
    const char* name = node.className();
    return name ? name : "a node";
}

std::string sceneName(const engine::Scene& scene) {
    return scene.children().empty() ? "a scene" : nameOf(*scene.children().front());
}

// The splash takes no keys: it replaces itself after 2 s whatever the player does.
bool takesTheBackKey(const engine::Scene& scene) { return sceneName(scene) != "SplashScreen"; }

}  // namespace

void MonkeyInvariants::backKeySent(const engine::Scene* scene, std::uint64_t traceEvents, long long frame) {
    // A key sent while one is pending does not restart the clock; otherwise repeated keys could
    // put off the deadline for ever.
    if (scene && takesTheBackKey(*scene) && !back_) back_ = PendingBack{scene, traceEvents, frame};
}

std::optional<std::string> MonkeyInvariants::check(engine::Director& director, std::uint64_t traceEvents) {
    const int progress = director.settings().getInt("Completlevel");
    if (progress < savedProgress_)
        return "\"Completlevel\" went down from " + std::to_string(savedProgress_) + " to " + std::to_string(progress);
    savedProgress_ = progress;

    const engine::Scene* scene = director.runningScene();
    // A new scene or trace event answers the key. If one is still pending after this line, the
    // running scene is the stored one and so not null below.
    if (back_ && (scene != back_->scene || traceEvents != back_->traceEvents)) back_.reset();
    // A key sent at frame 1000 fails from frame 1180 on.
    if (back_ && director.isAnimating() && director.frameCount() - back_->frame >= kBackKeyFrames)
        return sceneName(*scene) + " no longer reacts to the back key";
    return scene ? checkNodes(*scene) : std::nullopt;
}

std::optional<std::string> MonkeyInvariants::checkNodes(const engine::Node& node) const {
    if (!finite(node.position())) return nameOf(node) + " at a non-finite position";
    if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(&node))
        if (!sensiblePercentage(bar->percentage()))
            return "a progress bar at " + std::to_string(bar->percentage()) + " %";
    for (const auto& child : node.children())
        if (auto broken = checkNodes(*child)) return broken;
    return std::nullopt;
}

}  // namespace host
