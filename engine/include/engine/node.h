#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/scheduler.h"

namespace engine {

class Action;

// A node of the scene graph. A parent owns its children; everyone else keeps plain
// pointers, which stay valid until the node's scene (or the node, when removed) is
// released after the frame.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // What the touch dispatcher routes to, known without a cast of every node it walks.
    enum class TouchRole : unsigned char { None, Layer, Menu };
    TouchRole touchRole() const { return touchRole_; }

    // What a dump reports: the engine type and, for game classes, their own name.
    virtual const char* typeName() const { return "Node"; }
    virtual const char* className() const { return nullptr; }

    // --- tree -------------------------------------------------------------------
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    // Detaches the child at once (it stops drawing, acting and receiving touches);
    // the object itself is released after the frame.
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    void reorderChild(Node* child, int z);

    Node* parent() const { return parent_; }
    // Children in draw order: ascending z-order, equal z by insertion.
    const std::vector<std::unique_ptr<Node>>& children() const;
    // Changes whenever a node anywhere is added, removed, reordered or destroyed.
    static unsigned long long graphVersion();
    Node* childByTag(int tag) const;

    // True while the node is part of the running scene.
    bool isRunning() const { return running_; }

    // --- geometry ---------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }

    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float deg) { rotation_ = deg; }

    int zOrder() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    int opacity() const { return opacity_; }
    virtual void setOpacity(int o);
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }

    // Layers and scenes keep their origin at their position; the anchor is only the
    // pivot of their scale and rotation.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle in the parent's coordinates, through position, scale and rotation.
    Rect boundingBox() const;

    // --- actions ----------------------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    std::size_t numberOfRunningActions() const;

    // --- scheduling -----------------------------------------------------------------
    // Any callable, taking no argument or the frame's delta (float), under a key of this
    // node: schedule("pulse", [this] { pulse(); }, 0.3). Members are their own key:
    // schedule<&MyLayer::tick>(0.5). Scheduling a key that is already pending keeps its due
    // time and callback and only changes the interval.
    template <class F>
    void scheduleOnce(Scheduler::Key key, F&& fn, double delay) {
        scheduler().schedule(this, key, callback(std::forward<F>(fn)), 0, 0, delay);
    }
    template <class F>
    void schedule(Scheduler::Key key, F&& fn, double interval) {
        scheduler().schedule(this, key, callback(std::forward<F>(fn)), interval, Scheduler::kForever, interval);
    }
    template <class F>
    void schedule(Scheduler::Key key, F&& fn, double interval, unsigned repeats, double delay) {
        scheduler().schedule(this, key, callback(std::forward<F>(fn)), interval, repeats, delay);
    }
    void unschedule(Scheduler::Key key) { scheduler().unschedule(this, key); }
    bool isScheduled(Scheduler::Key key) const { return scheduler().isScheduled(this, key); }

    template <auto Member>
    void scheduleOnce(double delay) {
        scheduleOnce(memberKey<Member>(), memberCall<Member>(), delay);
    }
    template <auto Member>
    void schedule(double interval) {
        schedule(memberKey<Member>(), memberCall<Member>(), interval);
    }
    template <auto Member>
    void schedule(double interval, unsigned repeats, double delay) {
        schedule(memberKey<Member>(), memberCall<Member>(), interval, repeats, delay);
    }
    template <auto Member>
    void unschedule() {
        unschedule(memberKey<Member>());
    }
    template <auto Member>
    bool isScheduled() const {
        return isScheduled(memberKey<Member>());
    }
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    virtual void update(float /*dt*/) {}

    // Entering and leaving the running scene.
    virtual void onEnter();
    virtual void onExit();

protected:
    void setTouchRole(TouchRole role) { touchRole_ = role; }

private:
    friend class Director;

    template <class F>
    static Scheduler::Callback callback(F&& fn) {
        if constexpr (std::is_invocable_v<F&, float>) return Scheduler::Callback(std::forward<F>(fn));
        else return [fn = std::forward<F>(fn)](float) mutable { fn(); };
    }
    template <auto Member>
    static constexpr char memberTag = 0;
    template <auto Member>
    static Scheduler::Key memberKey() {
        return Scheduler::Key::of(&memberTag<Member>);
    }
    template <auto Member>
    auto memberCall() {
        using Class = typename MemberClass<decltype(Member)>::type;
        return [self = static_cast<Class*>(this)](float dt) {
            if constexpr (std::is_invocable_v<decltype(Member), Class*, float>) (self->*Member)(dt);
            else (self->*Member)();
        };
    }
    template <class M>
    struct MemberClass;
    template <class C, class R, class... A>
    struct MemberClass<R (C::*)(A...)> {
        using type = C;
    };

    static Scheduler& scheduler();
    void adopt(std::unique_ptr<Node> child, int z, int tag);
    void insertInOrder(std::unique_ptr<Node> child);
    void sortChildren() const;
    std::vector<std::unique_ptr<Node>>::iterator findChild(const Node* child);
    void cleanup();

    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    unsigned long long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int z_ = 0;
    TouchRole touchRole_ = TouchRole::None;
    int tag_ = kNoTag;
    bool visible_ = true;
    int opacity_ = 255;
    Color3 color_;
    bool ignoreAnchor_ = false;
    bool running_ = false;
};

}  // namespace engine
