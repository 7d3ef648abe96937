#pragma once

namespace game {

// The four mothers are numbered 1..4; what is made for a mother is made for these only.
inline constexpr int kLadyCount = 4;
constexpr bool isLady(int lady) { return lady >= 1 && lady <= kLadyCount; }

}  // namespace game
