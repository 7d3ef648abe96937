/*
 * Runs several actions side by side on one node, lasting as long as the longest. Progress is
 * turned back into seconds and then into each step's own progress, so shorter steps finish early
 * and are left alone until the next start.
 */
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions_composite.h"

namespace engine {

namespace {

class Spawn final : public FiniteTimeAction {
public:
    // The duration is computed before the list is moved away, and ended_ takes its size from
    // steps_, so steps_ must stay declared before it.
    explicit Spawn(ActionList steps)
        : FiniteTimeAction(longestDuration(steps)), steps_(std::move(steps)), ended_(steps_.size()) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            steps_[i]->startWithTarget(target);
            ended_[i] = false;
        }
    }

    void update(double t) override {
        const double time = t * duration();
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (ended_[i]) continue;
            FiniteTimeAction& step = *steps_[i];
            const double d = step.duration();
            // In a 2 s spawn, t = 0.6 is 1.2 s, so a 1 s step ends now. Steps as long as the spawn
            // never come here and keep following t, even when an easing curve overshoots.
            if (d < duration() && time + kTimeEpsilon >= d) {
                // Ends once: applying its end again would fight whatever moves the node next.
                ended_[i] = true;
                step.update(1.0);
            } else {
                // Zero length reaches this only when the whole spawn has none; the step is then
                // simply completed.
                step.update(d > 0 ? time / d : 1.0);
            }
            if (isCancelled()) return;  // a call-back stopped us
        }
    }

    void stop() override {
        for (const ActionPtr& s : steps_) {
            s->cancel();
            s->stop();
        }
        FiniteTimeAction::stop();
    }

    ActionPtr clone() const override {
        ActionList copies;
        copies.reserve(steps_.size());
        for (const ActionPtr& s : steps_) copies.push_back(s->clone());
        return std::make_unique<Spawn>(std::move(copies));
    }

private:
    static double longestDuration(const ActionList& steps) {
        // An empty list gives 0, and update() then has nothing to do.
        double longest = 0;
        for (const ActionPtr& s : steps) longest = std::max(longest, s->duration());
        return longest;
    }

    ActionList steps_;
    std::vector<bool, RecycledAllocator<bool>> ended_;
};

}  // namespace

ActionPtr spawn(ActionList steps) { return std::make_unique<Spawn>(std::move(steps)); }

}  // namespace engine
