#include "engine/action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
}

double FiniteTimeAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kEpsilon >= duration_) {
        update(1.0);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return 0;
}

}  // namespace engine
