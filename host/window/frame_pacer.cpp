/*
 * Converts elapsed time into whole frames due, keeping the remainder and dropping frames beyond
 * kMaxCatchUp.
 */
#include "frame_pacer.h"

namespace host {

int FramePacer::advance(Duration elapsed) {
    if (elapsed.count() > 0) lag_ += elapsed;
    const auto due = lag_ / kFrame;
    if (due > kMaxCatchUp) {
        lag_ %= kFrame;
        return kMaxCatchUp;
    }
    lag_ -= due * kFrame;
    return int(due);
}

}  // namespace host
