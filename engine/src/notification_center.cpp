/*
 * Calls the observers registered under a posted name in the order they were added.
 */
#include "engine/notification_center.h"

#include "engine/trace.h"

namespace engine {

int NotificationCenter::addObserver(const std::string& name, Observer fn) {
    observers_.push_back(Entry{nextHandle_, name, std::move(fn)});
    return nextHandle_++;
}

void NotificationCenter::removeObserver(int handle) {
    std::erase_if(observers_, [handle](const Entry& e) { return e.handle == handle; });
}

void NotificationCenter::post(const std::string& name) {
    trace("notify", {{"name", name}});
    // A copy, so observers may add or remove others while called; one removed meanwhile still gets
    // this post.
    const std::vector<Entry> snapshot = observers_;
    for (const Entry& e : snapshot)
        if (e.name == name) e.fn();
}

}  // namespace engine
