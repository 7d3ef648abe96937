/*
 * Implements the scene tree: a parent owns its children, keeps them in drawing order and passes
 * entering, leaving and cleanup down to them. Actions and scheduled callbacks live in the
 * Director's managers under their node, so a node withdraws from both on cleanup and again on
 * destruction. Adding, removing, reordering or destroying a node raises the counter that
 * graphVersion returns, so an unchanged value means an unchanged tree structure.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/director.h"

namespace engine {

namespace {
// Shared by all parents and only ever raised, so a later arrival has the higher number among any
// siblings.
unsigned long long nextOrderOfArrival = 1;
unsigned long long graphChanges = 0;
}  // namespace

unsigned long long Node::graphVersion() { return graphChanges; }

Node::Node() = default;

Node::~Node() {
    ++graphChanges;
    Director& d = Director::instance();
    d.actionManager().forget(this);
    // Scheduled callbacks such as the one from scheduleUpdate hold a raw pointer to the node, so
    // none may outlive it.
    d.scheduler().unscheduleAll(this);
}

Scheduler& Node::scheduler() { return Director::instance().scheduler(); }

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
    child->parent_ = this;
    child->z_ = z;
    // Without a tag in the call, the child keeps the one it has.
    if (tag != kNoTag) child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival++;
    ++graphChanges;
    Node* raw = child.get();
    insertInOrder(std::move(child));
    // Comes after insertion, so onEnter finds the child in place; under a parent that is not
    // running, it waits for the parent's own onEnter.
    if (running_) raw->onEnter();
}

// Children are kept in drawing order (z, then arrival): the newest arrival goes after every
// sibling of its z, at the end in the usual case; a batch out of order is sorted once, when
// the children are next read.
void Node::insertInOrder(std::unique_ptr<Node> child) {
    // After siblings of z 0 and 5, a child of z 3 marks the list dirty, while another of z 5
    // leaves it sorted.
    if (!childrenDirty_ && !children_.empty() && children_.back()->z_ > child->z_) childrenDirty_ = true;
    children_.push_back(std::move(child));
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        if (l->z_ != r->z_) return l->z_ < r->z_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    childrenDirty_ = false;
}

std::vector<std::unique_ptr<Node>>::iterator Node::findChild(const Node* child) {
    // From the back: the newest and the last drawn are the ones usually removed.
    auto it = std::find_if(children_.rbegin(), children_.rend(), [child](const auto& c) { return c.get() == child; });
    // base() points one past the element the reverse iterator stands for, hence the step back.
    return it == children_.rend() ? children_.end() : std::prev(it.base());
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

Node* Node::childByTag(int tag) const {
    // Searches the list as stored, without sorting it; among equal tags the first found wins.
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::removeChild(Node* child) {
    auto it = findChild(child);
    if (it == children_.end()) return;
    // Leaves the list before onExit and cleanup run, so they see the siblings without it, though
    // parent_ is still set. The Director then keeps it alive for now, which lets a node remove
    // itself from its own callback.
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    ++graphChanges;
    if (owned->running_) owned->onExit();
    owned->cleanup();
    owned->parent_ = nullptr;
    Director::instance().releaseLater(std::move(owned));
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number puts the child after siblings of the same z, even when its z does not
    // change.
    child->orderOfArrival_ = nextOrderOfArrival++;
    ++graphChanges;
    if (childrenDirty_) return;
    // Moved to its new place among sorted siblings: one shift, not a sort of them all.
    auto from = findChild(child);
    std::unique_ptr<Node> owned = std::move(*from);
    children_.erase(from);
    // Finds the first sibling with a greater z: among 0, 2, 2, 5 a child of z 2 goes just before
    // the 5.
    auto to =
        std::upper_bound(children_.begin(), children_.end(), z, [](int value, const auto& c) { return value < c->z_; });
    children_.insert(to, std::move(owned));
}

void Node::setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }

// Scales and rotates about the anchor, then shifts so that the anchor lands on position_. With
// scale 2, no rotation, anchor (10, 10) and position (100, 100), the pivot is (20, 20) and the
// shift (80, 80). If the anchor is ignored for position, the shift is (90, 90). Rotation is in
// degrees and negated, so positive angles turn clockwise with y up.
Affine Node::nodeToParentTransform() const {
    const Vec2 ap = anchorPointInPoints();
    const double rad = -double(rotation_) * std::numbers::pi / 180.0;
    const float cs = float(std::cos(rad));
    const float sn = float(std::sin(rad));
    Affine m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    const Vec2 pivot = m.apply(ap);
    Vec2 t = position_ - pivot;
    if (ignoreAnchor_) t += ap;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each parent's matrix goes on the left, so it applies after those of the nodes below it.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverted().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect(0, 0, size_.width, size_.height)); }

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::instance().actionManager().add(this, std::move(action));
}

void Node::stopAllActions() { Director::instance().actionManager().removeAll(this); }

void Node::stopAction(Action* action) { Director::instance().actionManager().remove(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeByTag(this, tag); }

std::size_t Node::numberOfRunningActions() const { return Director::instance().actionManager().count(this); }

namespace {
// Serves by its address, not its value, so that scheduling and unscheduling name the same
// callback.
constexpr char kUpdateKey = 0;
}  // namespace

void Node::scheduleUpdate() {
    schedule(
        Scheduler::Key::of(&kUpdateKey), [this](float dt) { update(dt); }, 0, Scheduler::kForever, 0);
}

void Node::unscheduleUpdate() { unschedule(Scheduler::Key::of(&kUpdateKey)); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAll(this); }

void Node::onEnter() {
    running_ = true;
    sortChildren();
    // By index, as a child's onEnter may add siblings and so reallocate the list.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (auto& c : children_) c->cleanup();
}

}  // namespace engine
