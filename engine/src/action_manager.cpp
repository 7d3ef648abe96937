#include "engine/action_manager.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void ActionManager::finish(Action* a, const Node* target) {
    if (a->isCancelled()) return;
    a->cancel();
    a->stop();  // may still use its target (an animation restoring its frame)
    stoppedTargets_.push_back(target);
}

Action* ActionManager::add(Node* target, std::unique_ptr<Action> action) {
    Action* raw = action.get();
    byTarget_[target].push_back(raw);
    entries_.push_back(Entry{target, std::move(action)});
    raw->startWithTarget(target);
    return raw;
}

void ActionManager::removeAll(const Node* target) {
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    // By index: a stop() may start another action on the target.
    for (std::size_t i = 0; i < found->second.size(); ++i) finish(found->second[i], target);
}

void ActionManager::forget(const Node* target) {
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (Action* a : found->second) a->cancel();
    byTarget_.erase(found);
}

void ActionManager::remove(const Action* action) {
    for (Entry& e : entries_)
        if (e.action.get() == action) finish(e.action.get(), e.target);
}

void ActionManager::removeByTag(const Node* target, int tag) {
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (Action* a : found->second) {
        if (!a->isCancelled() && a->tag() == tag) {
            finish(a, target);
            return;
        }
    }
}

std::size_t ActionManager::count(const Node* target) const {
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return 0;
    return std::count_if(found->second.begin(), found->second.end(), [](const Action* a) { return !a->isCancelled(); });
}

std::size_t ActionManager::totalCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.action->isCancelled(); });
}

void ActionManager::update(double dt) {
    ++updating_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Action* a = entries_[i].action.get();
        if (a->isCancelled() || !entries_[i].target->isRunning()) continue;
        a->step(dt);  // may add entries: only `a` is used afterwards
        if (a->isDone()) finish(a, entries_[i].target);
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) return;
    // Only the lists of targets that lost an action are pruned, so that stopping the
    // actions of many nodes costs each node its own.
    for (const Node* target : stoppedTargets_)
        if (const auto found = byTarget_.find(target); found != byTarget_.end())
            std::erase_if(found->second, [](const Action* a) { return a->isCancelled(); });
    stoppedTargets_.clear();
    std::erase_if(entries_, [](const Entry& e) { return e.action->isCancelled(); });
}

void ActionManager::clear() {
    entries_.clear();
    byTarget_.clear();
    stoppedTargets_.clear();
}

}  // namespace engine
