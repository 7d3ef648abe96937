/*
 * Changes the pace of another action without changing its length. Each factory pairs the action
 * with a curve function and its parameter in an Eased wrapper, which has the same duration and
 * bends every progress value before passing it on. Curves may leave the range 0 to 1 on the way
 * (the back and elastic ones do), so wrapped actions must cope with progress below 0 or above 1.
 */
#include "engine/actions_ease.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// A curve maps progress t in (0, 1) to eased progress; `p` is the curve's parameter (rate,
// overshoot or period) where it has one.
using Curve = double (*)(double t, double p);

constexpr double kBackOvershoot = 1.70158;
// Each half of backInOut is drawn at half height, so it needs a larger overshoot, about 2.59, to
// dip by the same 10% or so as backIn does with 1.70158.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kPi = std::numbers::pi;

double rateIn(double t, double rate) { return std::pow(t, rate); }
// The inverse of rateIn: with rate 2, a quarter of the time already gives half the progress.
double rateOut(double t, double rate) { return std::pow(t, 1 / rate); }
// Runs the power curve over the first half and its mirror image over the second; with rate 2, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875.
double rateInOut(double t, double rate) {
    t *= 2;
    return t < 1 ? 0.5 * std::pow(t, rate) : 1 - 0.5 * std::pow(2 - t, rate);
}

double sineIn(double t, double) { return 1 - std::cos(t * kPi / 2); }
double sineOut(double t, double) { return std::sin(t * kPi / 2); }
double sineInOut(double t, double) { return -0.5 * (std::cos(kPi * t) - 1); }

// Tends to 2^-10 at the start, not to 0, and exponentialOut stops as far short of 1. Eased
// bypasses the curve at both ends, so the action still starts and finishes exactly.
double exponentialIn(double t, double) { return std::exp2(10 * (t - 1)); }
double exponentialOut(double t, double) { return 1 - std::exp2(-10 * t); }
double exponentialInOut(double t, double) {
    t *= 2;
    return t < 1 ? 0.5 * std::exp2(10 * (t - 1)) : 0.5 * (2 - std::exp2(-10 * (t - 1)));
}

// Negative while t < s / (s + 1), about 0.63 for the default overshoot, so the action first backs
// away from its goal: t = 0.5 gives about -0.088.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }
double backOut(double t, double s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double backInOut(double t, double s) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * ((s + 1) * t - s);
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double elasticIn(double t, double period) {
    // A quarter period puts the sine at -1 when the shifted t is 0, so the curve arrives at
    // exactly 1. The period is a divisor and must not be 0.
    const double shift = period / 4;
    t -= 1;
    return -std::exp2(10 * t) * std::sin((t - shift) * 2 * kPi / period);
}
double elasticOut(double t, double period) {
    const double shift = period / 4;
    return std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}
// Both halves give 0.5 at the middle, where the shifted t is 0, so the curve has no jump there.
double elasticInOut(double t, double period) {
    const double shift = period / 4;
    t = 2 * t - 1;
    if (t < 0) return -0.5 * std::exp2(10 * t) * std::sin((t - shift) * 2 * kPi / period);
    return 0.5 * std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

// Four parabolas with the same steepness, 2.75 squared, that meet at 1. Each later one dips less,
// to 0.75, 0.9375 and 0.984375; t = 0.5 falls in the second and gives about 0.766.
double bounceOut(double t, double) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t, double) { return 1 - bounceOut(1 - t, 0); }
double bounceInOut(double t, double) {
    return t < 0.5 ? 0.5 * bounceIn(2 * t, 0) : 0.5 * bounceOut(2 * t - 1, 0) + 0.5;
}

class Eased final : public FiniteTimeAction {
public:
    // The base is initialised first, so the duration is read before the action is moved into its
    // member. The action must not be null.
    Eased(ActionPtr action, Curve curve, double param)
        : FiniteTimeAction(action->duration()), action_(std::move(action)), curve_(curve), param_(param) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        action_->startWithTarget(target);
    }
    // The ends pass through untouched: the wrapped action starts and ends exactly, and an
    // eased action inside another one never feeds a curve values outside its range.
    void update(double t) override { action_->update(t <= 0 || t >= 1 ? t : curve_(t, param_)); }
    // The wrapped action has its own cancel flag, and a sequence or spawn checks that flag after a
    // step. Without the cancel it would carry on after one of its call-backs had stopped this
    // wrapper.
    void stop() override {
        action_->cancel();
        action_->stop();
        FiniteTimeAction::stop();
    }
    ActionPtr clone() const override { return std::make_unique<Eased>(action_->clone(), curve_, param_); }

private:
    ActionPtr action_;
    Curve curve_;
    double param_;
};

// The default parameter serves the curves that ignore theirs.
ActionPtr ease(ActionPtr action, Curve curve, double param = 0) {
    return std::make_unique<Eased>(std::move(action), curve, param);
}

}  // namespace

ActionPtr easeIn(ActionPtr a, double rate) { return ease(std::move(a), rateIn, rate); }
ActionPtr easeOut(ActionPtr a, double rate) { return ease(std::move(a), rateOut, rate); }
ActionPtr easeInOut(ActionPtr a, double rate) { return ease(std::move(a), rateInOut, rate); }

ActionPtr easeSineIn(ActionPtr a) { return ease(std::move(a), sineIn); }
ActionPtr easeSineOut(ActionPtr a) { return ease(std::move(a), sineOut); }
ActionPtr easeSineInOut(ActionPtr a) { return ease(std::move(a), sineInOut); }

ActionPtr easeExponentialIn(ActionPtr a) { return ease(std::move(a), exponentialIn); }
ActionPtr easeExponentialOut(ActionPtr a) { return ease(std::move(a), exponentialOut); }
ActionPtr easeExponentialInOut(ActionPtr a) { return ease(std::move(a), exponentialInOut); }

ActionPtr easeBackIn(ActionPtr a) { return ease(std::move(a), backIn, kBackOvershoot); }
ActionPtr easeBackOut(ActionPtr a) { return ease(std::move(a), backOut, kBackOvershoot); }
ActionPtr easeBackInOut(ActionPtr a) { return ease(std::move(a), backInOut, kBackInOutOvershoot); }

ActionPtr easeElasticIn(ActionPtr a, double period) { return ease(std::move(a), elasticIn, period); }
ActionPtr easeElasticOut(ActionPtr a, double period) { return ease(std::move(a), elasticOut, period); }
ActionPtr easeElasticInOut(ActionPtr a, double period) { return ease(std::move(a), elasticInOut, period); }

ActionPtr easeBounceIn(ActionPtr a) { return ease(std::move(a), bounceIn); }
ActionPtr easeBounceOut(ActionPtr a) { return ease(std::move(a), bounceOut); }
ActionPtr easeBounceInOut(ActionPtr a) { return ease(std::move(a), bounceInOut); }

}  // namespace engine
