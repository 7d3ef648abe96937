/*
 * Compares colours in tests with a tolerance and prints both when they differ.
 */
#pragma once

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/render/quad.h"

namespace engine::render {
// Lives in Color4B's own namespace so that argument-dependent lookup finds it; the casts print
// channels as numbers, not characters.
inline std::ostream& operator<<(std::ostream& out, Color4B c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine::render

namespace render_test {

// Colours match when every channel is within a small rounding tolerance.
inline testing::AssertionResult sameColor(engine::render::Color4B actual, engine::render::Color4B expected) {
    // An expected 128 accepts 125 to 131.
    auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

}  // namespace render_test
