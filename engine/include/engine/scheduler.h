#pragma once

#include <climits>
#include <cstddef>
#include <vector>

namespace engine {

class Node;

// Member callbacks of nodes: one-shot after a delay, repeating at an interval, per frame.
// Time advances only for targets in the running scene. Callbacks due in one frame run in
// the order they were first scheduled; one scheduled during a frame (by an action's
// call-back or another callback) starts counting with the next frame, like one scheduled
// by input between frames.
class Scheduler {
public:
    using Callback = void (*)(Node*, float);
    static constexpr unsigned kForever = UINT_MAX;

    // Fires after `delay`, then every `interval`, `repeats` more times (kForever: for ever).
    // If the member is already pending for the target, only its interval changes.
    void schedule(Node* target, Callback fn, double interval, unsigned repeats, double delay);
    void unschedule(const Node* target, Callback fn);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, Callback fn) const;
    std::size_t pendingCount() const;

    // Called as a frame begins: what is scheduled from now on waits for the next frame.
    void beginFrame() { frameStart_ = nextSerial_; }
    void update(double dt);
    void clear();

private:
    struct Timer {
        Node* target;
        Callback fn;
        double interval;
        double remaining;
        double elapsed;
        unsigned repeatsLeft;
        bool dead;
        unsigned long long serial;
    };
    Timer* find(const Node* target, Callback fn);
    void compact();

    std::vector<Timer> timers_;
    int updating_ = 0;
    unsigned long long nextSerial_ = 0;
    unsigned long long frameStart_ = 0;
};

}  // namespace engine
