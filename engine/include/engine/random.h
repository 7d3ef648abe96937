#pragma once

#include <cstdint>

namespace engine {

// Seeded random source (xorshift-style, the same sequence on every platform).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    // xorshift64*; here, so that the particles' many draws cost no call.
    std::uint32_t next32() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return std::uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // Uniform integer in [lo, hi].
    int range(int lo, int hi);
    // Uniform in [0, 1).
    float unit() { return float(next32() >> 8) / float(1u << 24); }
    // Uniform in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
