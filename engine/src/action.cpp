/*
 * Turns frame time into progress for update(), finishes at exactly 1.0 and returns the time left
 * over.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {

double FiniteTimeAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1.0);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return 0;
}

}  // namespace engine
