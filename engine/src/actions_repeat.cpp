#include <algorithm>
#include <memory>
#include <utility>

#include "engine/actions_composite.h"

namespace engine {

namespace {

class Repeat final : public FiniteTimeAction {
public:
    Repeat(ActionPtr action, unsigned times)
        : FiniteTimeAction(action->duration() * times), action_(std::move(action)), times_(times) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        run_ = 0;
        action_->startWithTarget(target);
    }

    void update(double t) override {
        if (times_ == 0) return;
        const double d = action_->duration();
        const double time = t * duration();
        // Each run whose end the clock has reached ends now; the next starts at once. The
        // end of run k is k * d, computed afresh, so no error piles up over the runs.
        while (run_ + 1 < times_ && time + kTimeEpsilon >= (run_ + 1) * d) {
            action_->update(1.0);
            if (isCancelled()) return;  // a call-back stopped us
            action_->stop();
            action_->startWithTarget(target());
            ++run_;
        }
        double local = d > 0 ? (time - run_ * d) / d : 1.0;
        if (t >= 1.0) local = std::max(local, 1.0);
        action_->update(local);
    }

    void stop() override {
        action_->cancel();
        action_->stop();
        FiniteTimeAction::stop();
    }

    ActionPtr clone() const override { return std::make_unique<Repeat>(action_->clone(), times_); }

private:
    ActionPtr action_;
    unsigned times_;
    unsigned run_ = 0;  // the run under way, from 0
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionPtr action) : action_(std::move(action)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        action_->startWithTarget(target);
    }

    double step(double dt) override {
        double left = action_->step(dt);
        while (!isCancelled() && action_->isDone()) {
            action_->stop();
            action_->startWithTarget(target());
            // An action that takes no time would otherwise restart for ever in this frame.
            if (action_->duration() <= FiniteTimeAction::kTimeEpsilon) break;
            left = action_->step(left);
        }
        return 0;
    }

    bool isDone() const override { return false; }

    void stop() override {
        action_->cancel();
        action_->stop();
        Action::stop();
    }

private:
    ActionPtr action_;
};

}  // namespace

ActionPtr repeat(ActionPtr action, unsigned times) { return std::make_unique<Repeat>(std::move(action), times); }

std::unique_ptr<Action> repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }

}  // namespace engine
