#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/action.h"

namespace engine {

class Node;

// Runs the actions of all nodes. Actions of nodes outside the running scene wait.
// Stopping an action, also from inside a call-back of that action, takes effect at once;
// its storage is reclaimed after the frame's pass.
class ActionManager {
public:
    Action* add(Node* target, std::unique_ptr<Action> action);
    void removeAll(const Node* target);
    // A dying node's actions are dropped without stop(): their target is half destroyed.
    void forget(const Node* target);
    void remove(const Action* action);
    void removeByTag(const Node* target, int tag);
    std::size_t count(const Node* target) const;
    std::size_t totalCount() const;

    void update(double dt);
    void clear();

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
    };
    void compact();

    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace engine
