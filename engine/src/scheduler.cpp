#include "engine/scheduler.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/node.h"

namespace engine {

namespace {
// Frame times are sums of 1/60 and delays often float literals; a due time reached
// within this margin (far below a frame) counts as reached.
}  // namespace

Scheduler::Index Scheduler::find(const Node* target, const Key& key) const {
    const auto first = firstOfTarget_.find(target);
    if (first == firstOfTarget_.end()) return kNone;
    for (Index i = first->second; i != kNone; i = slots_[i].nextOfTarget) {
        const Timer& t = slots_[i];
        if (t.identity == key.identity_ && t.name == key.name_) return i;
    }
    return kNone;
}

Scheduler::Index Scheduler::allocate() {
    if (!free_.empty()) {
        const Index i = free_.back();
        free_.pop_back();
        return i;
    }
    slots_.emplace_back();
    return Index(slots_.size() - 1);
}

void Scheduler::schedule(Node* target, Key key, Callback fn, double interval, unsigned repeats, double delay) {
    if (const Index pending = find(target, key); pending != kNone) {
        slots_[pending].interval = interval;
        return;
    }
    const Index i = allocate();
    Timer& t = slots_[i];
    t.target = target;
    t.identity = key.identity_;
    t.name.assign(key.name_);
    t.fn = std::move(fn);
    t.interval = interval;
    t.remaining = delay;
    t.elapsed = 0;
    t.repeatsLeft = repeats;
    t.dead = false;
    t.serial = nextSerial_++;

    t.prev = tail_;
    t.next = kNone;
    (tail_ == kNone ? head_ : slots_[tail_].next) = i;
    tail_ = i;

    Index& first = firstOfTarget_.try_emplace(target, kNone).first->second;
    t.nextOfTarget = first;
    first = i;
    ++pending_;
}

// No longer pending at once; the slot (and the callback, which may be the one running) is
// released only after the frame's pass.
void Scheduler::cancel(Index i) {
    Timer& t = slots_[i];
    t.dead = true;
    --pending_;
    if (const auto first = firstOfTarget_.find(t.target); first != firstOfTarget_.end()) {
        Index* link = &first->second;
        while (*link != i) link = &slots_[*link].nextOfTarget;
        *link = t.nextOfTarget;
    }
    if (updating_ > 0) cancelledDuringUpdate_.push_back(i);
    else release(i);
}

void Scheduler::release(Index i) {
    Timer& t = slots_[i];
    (t.prev == kNone ? head_ : slots_[t.prev].next) = t.next;
    (t.next == kNone ? tail_ : slots_[t.next].prev) = t.prev;
    t.fn = nullptr;
    t.target = nullptr;
    free_.push_back(i);
}

void Scheduler::unschedule(const Node* target, Key key) {
    if (const Index i = find(target, key); i != kNone) cancel(i);
}

void Scheduler::unscheduleAll(const Node* target) {
    const auto first = firstOfTarget_.find(target);
    if (first == firstOfTarget_.end()) return;
    while (first->second != kNone) cancel(first->second);
    firstOfTarget_.erase(first);
}

bool Scheduler::isScheduled(const Node* target, Key key) const { return find(target, key) != kNone; }

void Scheduler::update(double dt) {
    ++updating_;
    for (Index i = head_; i != kNone; i = slots_[i].next) {
        Timer& t = slots_[i];
        if (t.dead || t.serial >= frameStart_ || !t.target->isRunning()) continue;
        t.remaining -= dt;
        t.elapsed += dt;
        if (t.remaining > kTimeEpsilon) continue;

        // A timer that fires for the last time is no longer pending while its callback
        // runs, so the callback may schedule the same key afresh.
        if (t.repeatsLeft == 0) cancel(i);
        else if (t.repeatsLeft != kForever) --t.repeatsLeft;
        // An interval shorter than a frame fires once a frame and builds no backlog.
        t.remaining = std::max(0.0, t.remaining + t.interval);
        const float elapsed = float(t.elapsed);
        t.elapsed = 0;
        t.fn(elapsed);  // slots never move, and this one is not released during the pass
    }
    --updating_;
    for (const Index i : cancelledDuringUpdate_) release(i);
    cancelledDuringUpdate_.clear();
}

void Scheduler::clear() {
    slots_.clear();
    free_.clear();
    cancelledDuringUpdate_.clear();
    firstOfTarget_.clear();
    head_ = tail_ = kNone;
    pending_ = 0;
    nextSerial_ = frameStart_ = 0;
}

}  // namespace engine
