#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions_composite.h"

namespace engine {

namespace {

class Sequence final : public FiniteTimeAction {
public:
    explicit Sequence(ActionList steps) : FiniteTimeAction(totalDuration(steps)), steps_(std::move(steps)) {
        ends_.reserve(steps_.size());
        double end = 0;
        for (const ActionPtr& s : steps_) ends_.push_back(end += s->duration());
    }

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        current_ = 0;
        started_ = 0;
        if (!steps_.empty()) startNext();
    }

    void update(double t) override {
        if (steps_.empty()) return;
        const double time = t * duration();
        // Every step whose end the clock has reached ends now and the next one starts at
        // once, so it gets the rest of the frame.
        while (current_ + 1 < steps_.size() && time + kTimeEpsilon >= ends_[current_]) {
            steps_[current_]->update(1.0);
            if (isCancelled()) return;  // a call-back stopped us
            ++current_;
            if (current_ == started_) startNext();
        }
        // An easing curve swinging back returns to a step already run; it still holds the
        // start values it read.
        while (current_ > 0 && time + kTimeEpsilon < ends_[current_ - 1]) --current_;

        FiniteTimeAction& step = *steps_[current_];
        const double begin = current_ == 0 ? 0 : ends_[current_ - 1];
        double local = step.duration() > 0 ? (time - begin) / step.duration() : 1.0;
        if (t >= 1.0) local = std::max(local, 1.0);
        step.update(local);
    }

    void stop() override {
        for (std::size_t i = 0; i < started_; ++i) {
            steps_[i]->cancel();
            steps_[i]->stop();
        }
        started_ = 0;
        FiniteTimeAction::stop();
    }

    ActionPtr clone() const override {
        ActionList copies;
        copies.reserve(steps_.size());
        for (const ActionPtr& s : steps_) copies.push_back(s->clone());
        return std::make_unique<Sequence>(std::move(copies));
    }

private:
    static double totalDuration(const ActionList& steps) {
        double total = 0;
        for (const ActionPtr& s : steps) total += s->duration();
        return total;
    }
    void startNext() { steps_[started_++]->startWithTarget(target()); }

    ActionList steps_;
    std::vector<double, RecycledAllocator<double>> ends_;  // cumulative end time of each step
    std::size_t current_ = 0;                              // the step the clock is in
    std::size_t started_ = 0;                              // steps [0, started_) are started and not yet stopped
};

}  // namespace

ActionPtr sequence(ActionList steps) { return std::make_unique<Sequence>(std::move(steps)); }

}  // namespace engine
