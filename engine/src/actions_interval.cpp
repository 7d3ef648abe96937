/*
 * Builds the move, scale, rotate and delay actions. A property struct tells the shared tween how
 * to read, write and blend one node value. For the By actions its relative() combines the start
 * value with the given amount, while the To actions take the amount as the goal itself.
 */
#include "engine/actions_interval.h"

#include "actions_tween.h"

namespace engine {

namespace {

struct Position {
    using Value = Vec2;
    static Value get(const Node& n) { return n.position(); }
    static void set(Node& n, Value v) { n.setPosition(v); }
    static Value lerp(Value a, Value b, double t) { return detail::lerpVec2(a, b, t); }
    static Value relative(Value start, Value delta) { return start + delta; }
};

struct Scale {
    using Value = Vec2;  // x and y factors
    static Value get(const Node& n) { return {n.scaleX(), n.scaleY()}; }
    static void set(Node& n, Value v) { n.setScale(v.x, v.y); }
    static Value lerp(Value a, Value b, double t) { return detail::lerpVec2(a, b, t); }
    // Scaling is relative by multiplication, not addition: a node at 2 with factor 1.5 goes to 3,
    // and factor 1 leaves it as it is.
    static Value relative(Value start, Value factor) { return {start.x * factor.x, start.y * factor.y}; }
};

struct Rotation {
    using Value = float;
    static Value get(const Node& n) { return n.rotation(); }
    static void set(Node& n, Value v) { n.setRotation(v); }
    // Angles are blended as plain numbers, with no search for the shorter turn: from 350 to 10 the
    // way leads down through 180.
    static Value lerp(Value a, Value b, double t) { return detail::lerpFloat(a, b, t); }
    static Value relative(Value start, Value delta) { return start + delta; }
};

class DelayTime final : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
    // Nothing to apply: the waiting comes from the duration alone, which step() counts down or an
    // enclosing sequence adds to its end times.
    void update(double) override {}
    ActionPtr clone() const override { return std::make_unique<DelayTime>(duration()); }
};

// The amount's type depends on Property and cannot be deduced, so callers name both template
// arguments; in return they can pass a braced pair for a Vec2.
template <class Property, bool Relative>
ActionPtr tween(double duration, typename Property::Value amount) {
    return std::make_unique<detail::Tween<Property, Relative>>(duration, amount);
}

}  // namespace

ActionPtr moveTo(double duration, Vec2 position) { return tween<Position, false>(duration, position); }
ActionPtr moveBy(double duration, Vec2 delta) { return tween<Position, true>(duration, delta); }

ActionPtr scaleTo(double duration, float scale) { return scaleTo(duration, scale, scale); }
ActionPtr scaleTo(double duration, float scaleX, float scaleY) {
    return tween<Scale, false>(duration, {scaleX, scaleY});
}
ActionPtr scaleBy(double duration, float factor) { return scaleBy(duration, factor, factor); }
ActionPtr scaleBy(double duration, float factorX, float factorY) {
    return tween<Scale, true>(duration, {factorX, factorY});
}

ActionPtr rotateTo(double duration, float degrees) { return tween<Rotation, false>(duration, degrees); }
ActionPtr rotateBy(double duration, float degrees) { return tween<Rotation, true>(duration, degrees); }

ActionPtr delayTime(double duration) { return std::make_unique<DelayTime>(duration); }

}  // namespace engine
