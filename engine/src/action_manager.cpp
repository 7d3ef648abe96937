#include "engine/action_manager.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

namespace {
// Stops an action once; stop() may still use its target (an animation restoring its frame).
void finish(Action* a) {
    if (a->isCancelled()) return;
    a->cancel();
    a->stop();
}
}  // namespace

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    Action* raw = action.get();
    entries_.push_back(Entry{target, std::move(action)});
    raw->startWithTarget(target);
    return raw;
}

void ActionManager::removeAll(const Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) finish(e.action.get());
    compact();
}

void ActionManager::forget(const Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.action->cancel();
    compact();
}

void ActionManager::remove(const Action* action) {
    for (Entry& e : entries_)
        if (e.action.get() == action) finish(e.action.get());
    compact();
}

void ActionManager::removeByTag(const Node* target, int tag) {
    for (Entry& e : entries_) {
        if (e.target == target && e.action && !e.action->isCancelled() && e.action->tag() == tag) {
            finish(e.action.get());
            break;
        }
    }
    compact();
}

std::size_t ActionManager::count(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return e.target == target && !e.action->isCancelled();
    });
}

std::size_t ActionManager::totalCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return !e.action->isCancelled(); });
}

void ActionManager::update(double dt) {
    ++updating_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Action* a = entries_[i].action.get();
        if (a->isCancelled() || !entries_[i].target->isRunning()) continue;
        a->step(dt);  // may add entries: only `a` is used afterwards
        if (a->isDone()) finish(a);
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.action->isCancelled(); });
}

void ActionManager::clear() { entries_.clear(); }

}  // namespace engine
