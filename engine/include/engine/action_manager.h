#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action.h"
#include "engine/recycled_storage.h"

namespace engine {

class Node;

// Runs the actions of all nodes. Actions of nodes outside the running scene wait.
// Stopping an action, also from inside a call-back of that action, takes effect at once;
// its storage is reclaimed after the next frame's pass, so that tearing down many nodes
// costs each node its own actions.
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
    void finish(Action* a, const Node* target);
    void compact();

    std::vector<Entry> entries_;
    // Each target's actions, in the order started; kept while the node lives so that its
    // next action finds the storage. In recycled storage, like the actions: a node built
    // mid-scene takes the lists that nodes gone before it left.
    using TargetActions = std::vector<Action*, RecycledAllocator<Action*>>;
    std::unordered_map<const Node*, TargetActions, std::hash<const Node*>, std::equal_to<const Node*>,
                       RecycledAllocator<std::pair<const Node* const, TargetActions>>>
        byTarget_;
    std::vector<const Node*> stoppedTargets_;
    int updating_ = 0;
};

}  // namespace engine
