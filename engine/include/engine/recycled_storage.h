#pragma once

#include <cstddef>

namespace engine {

// Blocks that are handed back are kept and handed out again for the same size: the game
// rebuilds the same action trees (breathing, blinking, expressions) every cycle, and a
// steady frame should not reach the heap. The engine runs on one thread.
namespace recycled {
void* take(std::size_t bytes);
void give(void* block, std::size_t bytes) noexcept;
}  // namespace recycled

// An allocator for the containers that actions keep.
template <class T>
struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(recycled::take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { recycled::give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecycledAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
