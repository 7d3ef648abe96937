#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Callbacks held against nodes under a key: one-shot after a delay, repeating at an
// interval, per frame. Time advances only for targets in the running scene. Callbacks due
// in one frame run in the order they were first scheduled; one scheduled during a frame
// (by an action's call-back or another callback) starts counting with the next frame,
// like one scheduled by input between frames. Every operation costs time in the target's
// own callbacks, not in all of them.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kForever = UINT_MAX;

    // Names a callback among its target's: a name the caller chooses, or the identity of a
    // member (Key::of). Names are copied; short ones fit the string without the heap.
    class Key {
    public:
        Key(const char* name) : name_(name) {}
        Key(std::string_view name) : name_(name) {}
        static Key of(const void* identity) { return Key(identity); }

    private:
        friend class Scheduler;
        explicit Key(const void* identity) : identity_(identity) {}
        const void* identity_ = nullptr;
        std::string_view name_;
    };

    // Fires after `delay`, then every `interval`, `repeats` more times (kForever: for ever).
    // If the key is already pending for the target, only its interval changes: the first
    // due time and the callback stay.
    void schedule(Node* target, Key key, Callback fn, double interval, unsigned repeats, double delay);
    void unschedule(const Node* target, Key key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, Key key) const;
    std::size_t pendingCount() const { return pending_; }

    // Called as a frame begins: what is scheduled from now on waits for the next frame.
    void beginFrame() { frameStart_ = nextSerial_; }
    void update(double dt);
    void clear();

private:
    using Index = std::uint32_t;
    static constexpr Index kNone = UINT32_MAX;

    struct Timer {
        Node* target = nullptr;
        const void* identity = nullptr;
        std::string name;
        Callback fn;
        double interval = 0;
        double remaining = 0;
        double elapsed = 0;
        unsigned repeatsLeft = 0;
        bool dead = true;
        unsigned long long serial = 0;
        Index prev = kNone, next = kNone;  // all timers, in the order first scheduled
        Index nextOfTarget = kNone;        // the same target's other timers
    };

    Index find(const Node* target, const Key& key) const;
    Index allocate();
    void cancel(Index i);
    void release(Index i);

    // Slots are reused and never move, so a running callback's storage stays put.
    std::deque<Timer> slots_;
    std::vector<Index> free_;
    std::vector<Index> cancelledDuringUpdate_;
    std::unordered_map<const Node*, Index> firstOfTarget_;
    Index head_ = kNone, tail_ = kNone;
    std::size_t pending_ = 0;
    int updating_ = 0;
    unsigned long long nextSerial_ = 0;
    unsigned long long frameStart_ = 0;
};

}  // namespace engine
