#pragma once

#include <memory>
#include <vector>

#include "engine/recycled_storage.h"

#include "engine/frame_time.h"

namespace engine {

class Node;

// Base of every timed action. The action manager starts it on its target and steps it
// once a frame with the frame's delta until it is done.
class Action {
public:
    static constexpr int kNoTag = -1;

    virtual ~Action() = default;

    // Actions live in recycled storage (recycled_storage.h).
    static void* operator new(std::size_t bytes) { return recycled::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { recycled::give(block, bytes); }

    // Also clears the cancelled flag, so a composite can restart a step it has stopped.
    virtual void startWithTarget(Node* target) {
        target_ = target;
        cancelled_ = false;
    }
    // Advances by dt seconds; returns the part of dt left over once the action has
    // finished (0 while it runs), so that a sequence can hand it to its next step.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Set by the action manager when the action is stopped from outside, also from a
    // call-back inside the action itself; composite actions stop stepping at once.
    bool isCancelled() const { return cancelled_; }
    void cancel() { cancelled_ = true; }

private:
    Node* target_ = nullptr;
    int tag_ = kNoTag;
    bool cancelled_ = false;
};

// An action with a duration, driven through update(t) with t running from 0 to 1.
class FiniteTimeAction : public Action {
public:
    static constexpr double kTimeEpsilon = engine::kTimeEpsilon;

    explicit FiniteTimeAction(double duration) : duration_(duration) {}

    double duration() const { return duration_; }
    // Applies the state at fraction t of the duration.
    virtual void update(double t) = 0;
    virtual std::unique_ptr<FiniteTimeAction> clone() const = 0;

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
        done_ = false;
    }
    double step(double dt) override;
    bool isDone() const override { return done_; }

protected:
    double elapsed() const { return elapsed_; }

private:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<FiniteTimeAction>;
// The steps of a composite.
using ActionList = std::vector<ActionPtr, RecycledAllocator<ActionPtr>>;

}  // namespace engine
