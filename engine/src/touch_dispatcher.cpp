/*
 * Routes touches and the back key to a scene's menus and layers. A new touch is offered to the
 * menus, the last one walked first; the first to claim it receives its later events alone, and if
 * none does, the running layers with touch enabled follow it. deliver() then brings moves, ends
 * and cancels to whoever took the touch. The menus and layers are held as plain pointers, so an
 * event calls collect() with its root before it uses them.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layer.h"
#include "engine/menu.h"

namespace engine {

namespace {

// A parent is listed before its children, and siblings in order. The casts rely on touchRole()
// matching the node's real type.
void walk(Node* node, std::vector<Layer*>& layers, std::vector<Menu*>& menus) {
    if (node->touchRole() == Node::TouchRole::Menu) menus.push_back(static_cast<Menu*>(node));
    else if (node->touchRole() == Node::TouchRole::Layer) layers.push_back(static_cast<Layer*>(node));
    for (const auto& child : node->children()) walk(child.get(), layers, menus);
}

// NaN or infinite coordinates give nullopt. A touch then does not begin or move, but an end or
// cancel still goes through at the last known place, so the touch does not stay open.
std::optional<Vec2> sane(Vec2 view) {
    if (!std::isfinite(view.x) || !std::isfinite(view.y)) return std::nullopt;
    constexpr float limit = TouchDispatcher::kMaxViewCoordinate;
    return Vec2{std::clamp(view.x, -limit, limit), std::clamp(view.y, -limit, limit)};
}

bool follows(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// The scene is walked again only when its graph has changed since the last event: a drag
// delivers an event every frame to a scene that rarely changes.
void TouchDispatcher::collect(Node* root) {
    if (root == collectedRoot_ && Node::graphVersion() == collectedVersion_) return;
    layers_.clear();
    menus_.clear();
    walk(root, layers_, menus_);
    collectedRoot_ = root;
    collectedVersion_ = Node::graphVersion();
}

Touch* TouchDispatcher::find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void TouchDispatcher::touchBegan(Node* root, int id, Vec2 raw) {
    const std::optional<Vec2> at = sane(raw);
    if (!root || !at) return;
    const Vec2 view = *at;
    // An id that begins again while its touch is open first has the old one cancelled, so its
    // followers see it finish and touches_ does not hold the id twice.
    if (find(id)) touchCancelled(root, id, view);
    touches_.push_back(Touch{id, view, view});
    // Handlers are given this copy, which stays valid even if touches_ changes while they run.
    Touch touch = touches_.back();

    collect(root);
    for (auto it = menus_.rbegin(); it != menus_.rend(); ++it) {
        if ((*it)->claim(touch)) {
            claims_.push_back(Claim{id, *it});
            return;
        }
    }
    Touch* const one[] = {&touch};
    const TouchSet set(one);
    for (Layer* layer : layers_) {
        if (!layer->isRunning() || !layer->isTouchEnabled()) continue;
        // Later events go only to layers that recorded the id here; a layer whose touch is enabled
        // midway does not hear the rest of the touch.
        layer->followed_.push_back(id);
        layer->touchesBegan(set);
    }
}

void TouchDispatcher::touchMoved(Node* root, int id, Vec2 raw) {
    Touch* t = find(id);
    const std::optional<Vec2> at = sane(raw);
    if (!root || !t || !at) return;
    const Vec2 view = *at;
    t->previousViewLocation = t->viewLocation;
    t->viewLocation = view;
    deliver(root, *t, Phase::Moved);
}

void TouchDispatcher::touchEnded(Node* root, int id, Vec2 raw) {
    Touch* t = find(id);
    if (!root || !t) return;
    const Vec2 view = sane(raw).value_or(t->viewLocation);
    t->previousViewLocation = t->viewLocation;
    t->viewLocation = view;
    deliver(root, *t, Phase::Ended);
}

void TouchDispatcher::touchCancelled(Node* root, int id, Vec2 raw) {
    Touch* t = find(id);
    if (!root || !t) return;
    const Vec2 view = sane(raw).value_or(t->viewLocation);
    t->viewLocation = view;
    deliver(root, *t, Phase::Cancelled);
}

void TouchDispatcher::deliver(Node* root, Touch& live, Phase phase) {
    // `live` refers to an element of touches_, which the erase below removes, so the touch and its
    // id are copied first.
    Touch touch = live;
    const int id = touch.id;
    if (phase != Phase::Moved) std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });

    collect(root);

    auto claim = std::find_if(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.id == id; });
    if (claim != claims_.end()) {
        Menu* menu = claim->menu;
        // The menu may have left the scene since its claim. Its pointer is only compared, not
        // followed, until the fresh list proves that it is still there.
        const bool present = std::find(menus_.begin(), menus_.end(), menu) != menus_.end();
        // An end or cancel drops the claim even when the menu is gone or not running, so a later
        // touch with the same id starts unclaimed.
        if (phase != Phase::Moved) claims_.erase(claim);
        if (!present || !menu->isRunning()) return;
        if (phase == Phase::Moved) menu->claimedMoved(touch);
        else if (phase == Phase::Ended) menu->claimedEnded(touch);
        else menu->claimedCancelled();
        return;
    }

    Touch* const one[] = {&touch};
    const TouchSet set(one);
    for (Layer* layer : layers_) {
        if (!layer->isRunning() || !layer->isTouchEnabled() || !follows(layer->followed_, id)) continue;
        if (phase != Phase::Moved) std::erase(layer->followed_, id);
        if (phase == Phase::Moved) layer->touchesMoved(set);
        else if (phase == Phase::Ended) layer->touchesEnded(set);
        else layer->touchesCancelled(set);
    }
}

void TouchDispatcher::backKey(Node* root) {
    if (!root) return;
    collect(root);
    for (Layer* layer : layers_)
        if (layer->isRunning() && layer->isKeypadEnabled()) layer->keyBackClicked();
}

// Open touches and claims are dropped without a cancel being sent. The null root makes the next
// event walk the scene again, even if its graph version is unchanged.
void TouchDispatcher::clear() {
    touches_.clear();
    claims_.clear();
    collectedRoot_ = nullptr;
}

}  // namespace engine
