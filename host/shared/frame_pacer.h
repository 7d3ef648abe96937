#pragma once

#include <chrono>

namespace host {

// Turns wall time into whole 1/60 s frames. After a stall (a dragged window, a slow disk)
// at most a few frames are caught up and the rest of the backlog is dropped, so the game
// slows down instead of racing.
class FramePacer {
public:
    using Duration = std::chrono::nanoseconds;
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kMaxCatchUp = 3;

    // The frames due now that `elapsed` more wall time has passed.
    int advance(Duration elapsed);
    // Wall time until the next frame is due.
    Duration untilNextFrame() const;

private:
    // Nanoseconds times the frame rate, so that a frame is exactly one second's worth.
    static constexpr long long kFrame = 1'000'000'000;
    long long lag_ = 0;
};

}  // namespace host
