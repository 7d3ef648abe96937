#pragma once

#include <cmath>
#include <memory>

#include "engine/action.h"
#include "engine/node.h"

namespace engine::detail {

// An interval action carrying one node property from its value at the start to an end
// value: the amount itself, or (Relative) the amount applied to the start value.
// Property supplies Value, get, set, lerp and, for relative tweens, relative.
template <class Property, bool Relative>
class Tween final : public FiniteTimeAction {
public:
    using Value = typename Property::Value;

    Tween(double duration, Value amount) : FiniteTimeAction(duration), amount_(amount) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        from_ = Property::get(*target);
        if constexpr (Relative) to_ = Property::relative(from_, amount_);
        else to_ = amount_;
    }
    void update(double t) override { Property::set(*target(), Property::lerp(from_, to_, t)); }
    ActionPtr clone() const override { return std::make_unique<Tween>(duration(), amount_); }

private:
    Value amount_;
    Value from_{};
    Value to_{};
};

// std::lerp is exact at t = 0 and t = 1, so tweens end exactly on their end values.
inline float lerpFloat(float a, float b, double t) { return float(std::lerp(double(a), double(b), t)); }
inline Vec2 lerpVec2(Vec2 a, Vec2 b, double t) { return {lerpFloat(a.x, b.x, t), lerpFloat(a.y, b.y, t)}; }
inline int lerpRounded(int a, int b, double t) { return int(std::lround(std::lerp(double(a), double(b), t))); }

}  // namespace engine::detail
