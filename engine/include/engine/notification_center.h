/*
 * Keeps argument-free callbacks in one list, each stored with a name and an integer handle:
 * posting goes by name, removal by handle.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Observer = std::function<void()>;

    // Returns a handle for removeObserver.
    int addObserver(const std::string& name, Observer fn);
    void removeObserver(int handle);
    void post(const std::string& name);

private:
    struct Entry {
        int handle;
        std::string name;
        Observer fn;
    };
    std::vector<Entry> observers_;
    int nextHandle_ = 1;
};

}  // namespace engine
