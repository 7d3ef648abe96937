#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/action.h"

namespace engine {

// Composites own their steps and restart them in place: they never clone a step. A step
// starts when its turn comes (reading its start values then) and is stopped when the
// composite stops. Each composite keeps one clock for the whole of its duration, so the
// time left over when a step ends goes to the next one and long chains do not drift.

namespace detail {
template <class... Rest>
ActionList collect(ActionPtr first, Rest&&... rest) {
    ActionList all;
    all.reserve(1 + sizeof...(rest));
    all.push_back(std::move(first));
    (all.push_back(std::forward<Rest>(rest)), ...);
    return all;
}
}  // namespace detail

// The steps one after another. Each starts in the update in which the one before it ends,
// so instant steps run in the same frame as the step they follow.
ActionPtr sequence(ActionList steps);
template <std::convertible_to<ActionPtr>... Rest>
ActionPtr sequence(ActionPtr first, Rest&&... rest) {
    return sequence(detail::collect(std::move(first), std::forward<Rest>(rest)...));
}

// The steps side by side; lasts as long as the longest. A shorter step ends at its own end
// and is not applied again after it.
ActionPtr spawn(ActionList steps);
template <std::convertible_to<ActionPtr>... Rest>
ActionPtr spawn(ActionPtr first, Rest&&... rest) {
    return spawn(detail::collect(std::move(first), std::forward<Rest>(rest)...));
}

// Runs `action` `times` times, restarting it where the previous run ended. A repeat of an
// action without duration runs all its times in one update.
ActionPtr repeat(ActionPtr action, unsigned times);

// Restarts `action` for ever with the time left over by each run; never done. An action
// without duration runs once a frame.
std::unique_ptr<Action> repeatForever(ActionPtr action);

}  // namespace engine
