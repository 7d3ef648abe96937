#pragma once

namespace engine {

// Frame times are sums of 1/60 and durations often float literals; an end or a due time
// reached within this margin (far below a frame) counts as reached. Actions and the
// scheduler use the same margin, so that a delay and an action of the same length end in
// the same frame.
inline constexpr double kTimeEpsilon = 1e-5;

}  // namespace engine
