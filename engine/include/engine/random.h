#pragma once

#include <cstdint>

namespace engine {

// Seeded random source (xorshift-style, the same sequence on every platform).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint32_t next32();
    // Uniform integer in [lo, hi].
    int range(int lo, int hi);
    // Uniform in [0, 1).
    float unit();
    // Uniform in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
