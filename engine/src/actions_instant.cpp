/*
 * Builds the actions that take no time: showing, hiding or placing a node, and calling a function.
 * A common base reduces repeated progress updates to one fire() per start, and each subclass
 * supplies only that effect and its clone().
 */
#include "engine/actions_instant.h"

#include <memory>
#include <utility>

#include "engine/node.h"

namespace engine {

namespace {

// Acts once per start, however often its owner updates it (a spawn or a sequence swinging
// back under an easing curve may update it again).
class Instant : public FiniteTimeAction {
public:
    // With no duration the first step() completes the action and hands the whole frame time back
    // to the caller.
    Instant() : FiniteTimeAction(0) {}
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        // Rearms the action, so that each run of a repeat, which starts it again, fires once more.
        fired_ = false;
    }
    void update(double) final {
        if (fired_) return;
        // Set before firing, so a call-back that leads back into update() cannot fire a second
        // time.
        fired_ = true;
        fire(*target());
    }

protected:
    virtual void fire(Node& target) = 0;

private:
    bool fired_ = false;
};

class SetVisible final : public Instant {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    ActionPtr clone() const override { return std::make_unique<SetVisible>(visible_); }

private:
    void fire(Node& target) override { target.setVisible(visible_); }
    bool visible_;
};

class Place final : public Instant {
public:
    explicit Place(Vec2 position) : position_(position) {}
    ActionPtr clone() const override { return std::make_unique<Place>(position_); }

private:
    void fire(Node& target) override { target.setPosition(position_); }
    Vec2 position_;
};

class CallFunc final : public Instant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    ActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }

private:
    void fire(Node&) override {
        // An empty function is skipped, as calling it would throw.
        if (fn_) fn_();
    }
    std::function<void()> fn_;
};

}  // namespace

ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr place(Vec2 position) { return std::make_unique<Place>(position); }
ActionPtr callFunc(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }

}  // namespace engine
