#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

namespace {
// Frame times are sums of 1/60 and delays often float literals; a due time reached
// within this margin (far below a frame) counts as reached.
constexpr double kEpsilon = 1e-5;
}  // namespace

Scheduler::Timer* Scheduler::find(const Node* target, Callback fn) {
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.fn == fn) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, Callback fn, double interval, unsigned repeats, double delay) {
    if (Timer* t = find(target, fn)) {
        t->interval = interval;
        return;
    }
    timers_.push_back(Timer{target, fn, interval, delay, 0, repeats, false, nextSerial_++});
}

void Scheduler::unschedule(const Node* target, Callback fn) {
    if (Timer* t = find(target, fn)) t->dead = true;
    compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.dead = true;
    compact();
}

bool Scheduler::isScheduled(const Node* target, Callback fn) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.fn == fn; });
}

std::size_t Scheduler::pendingCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; });
}

void Scheduler::update(double dt) {
    ++updating_;
    const std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Timer& t = timers_[i];
        if (t.dead || t.serial >= frameStart_ || !t.target->isRunning()) continue;
        t.remaining -= dt;
        t.elapsed += dt;
        if (t.remaining > kEpsilon) continue;

        // A timer that fires for the last time is no longer pending while its callback
        // runs, so the callback may schedule the same member afresh.
        if (t.repeatsLeft == 0)
            t.dead = true;
        else if (t.repeatsLeft != kForever)
            --t.repeatsLeft;
        // An interval shorter than a frame fires once a frame and builds no backlog.
        t.remaining = std::max(0.0, t.remaining + t.interval);
        const float elapsed = float(t.elapsed);
        t.elapsed = 0;
        Node* target = t.target;
        Callback fn = t.fn;
        fn(target, elapsed);  // may grow timers_: `t` is not used after this
    }
    --updating_;
    compact();
}

void Scheduler::compact() {
    if (updating_ > 0) return;
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void Scheduler::clear() {
    timers_.clear();
    nextSerial_ = frameStart_ = 0;
}

}  // namespace engine
