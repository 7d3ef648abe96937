/*
 * Counts frames in integers, so rounding errors do not build up over a long run.
 */
#include "frame_pacer.h"

namespace host {

int FramePacer::advance(Duration elapsed) {
    // 20 ms adds 1.2 billion: one frame is due and 0.2 billion stays for the next call. Time
    // running backwards is ignored.
    if (elapsed.count() > 0) lag_ += elapsed.count() * kFramesPerSecond;
    const long long due = lag_ / kFrame;
    lag_ %= kFrame;
    return due > kMaxCatchUp ? kMaxCatchUp : int(due);
}

FramePacer::Duration FramePacer::untilNextFrame() const {
    // Rounded up, so that after waiting this long the frame really is due and the caller does not
    // wake a nanosecond early.
    return Duration((kFrame - lag_ + kFramesPerSecond - 1) / kFramesPerSecond);
}

}  // namespace host
