#pragma once

#include <array>

#include "engine/geometry.h"

namespace game {

// A blood cell or a germ of the blood zoom: its picture, where it lies and where the
// glass must reach to show it.
struct BloodItem {
    const char* picture;
    engine::Vec2 position;
    engine::Rect revealArea;
};

extern const std::array<BloodItem, 9> kBloodCells;
extern const std::array<BloodItem, 4> kGermItems;
// The second picture of each germ's two-frame wriggle.
extern const std::array<const char*, 4> kGermSecondFrames;

}  // namespace game
