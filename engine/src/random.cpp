#include "engine/random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
    // splitmix64 of the seed, so that small seeds still start from a well-mixed state
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = (z ^ (z >> 31)) | 1;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
    return int(lo + std::int64_t(next32() % span));
}

}  // namespace engine
