#include "engine/recycled_storage.h"

#include <array>
#include <new>

namespace engine::recycled {

namespace {

constexpr std::size_t kGrain = 16;
// Larger blocks go straight to the heap; so does everything under AddressSanitizer, which
// finds a use after free only in memory that goes back to it.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kLargest = 0;
#else
constexpr std::size_t kLargest = 512;
#endif

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kLargest / kGrain + 1>& freeLists() {
    static std::array<FreeBlock*, kLargest / kGrain + 1> lists{};
    return lists;
}

std::size_t sizeClass(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

}  // namespace

void* take(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    FreeBlock*& list = freeLists()[sizeClass(bytes)];
    if (!list) return ::operator new(sizeClass(bytes) * kGrain);
    FreeBlock* block = list;
    list = block->next;
    return block;
}

void give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& list = freeLists()[sizeClass(bytes)];
    freed->next = list;
    list = freed;
}

}  // namespace engine::recycled
