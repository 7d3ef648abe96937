/*
 * Turns a node and its subtree into ordered JSON, one object per node, with the children nested in
 * drawing order. Positions, sizes, scales and rotation go through r3 for rounding, while opacity,
 * z and tag are written as they are.
 */
#include "engine/dump.h"

#include <cmath>

#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine {

namespace {

// Three decimals keep dumps readable and stable across float noise.
double r3(float v) {
    const double r = std::round(double(v) * 1000.0) / 1000.0;
    // -0.0004 rounds to negative zero, which would print as -0.0; it equals 0, so plain 0.0 is
    // returned instead.
    return r == 0 ? 0.0 : r;
}

}  // namespace

nlohmann::ordered_json dumpNode(const Node& node) {
    nlohmann::ordered_json j;
    j["type"] = node.typeName();
    j["class"] = node.className() ? nlohmann::ordered_json(node.className()) : nullptr;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* progress = dynamic_cast<const ProgressTimer*>(&node);
    // A progress timer's picture belongs to its inner sprite, so it is looked up there.
    if (progress) sprite = progress->sprite();
    if (sprite && sprite->texture()) j["picture"] = sprite->pictureFile();
    else j["picture"] = nullptr;
    j["x"] = r3(node.position().x);
    j["y"] = r3(node.position().y);
    j["ax"] = r3(node.anchorPoint().x);
    j["ay"] = r3(node.anchorPoint().y);
    j["w"] = r3(node.contentSize().width);
    j["h"] = r3(node.contentSize().height);
    j["sx"] = r3(node.scaleX());
    j["sy"] = r3(node.scaleY());
    j["rot"] = r3(node.rotation());
    j["opacity"] = node.opacity();
    j["visible"] = node.isVisible();
    j["z"] = node.zOrder();
    j["tag"] = node.tag();
    const Rect box = node.boundingBox();
    // The box is in the parent's coordinates, whereas "world" below passes the anchor through the
    // transforms of all ancestors.
    j["box"] = {r3(box.origin.x), r3(box.origin.y), r3(box.size.width), r3(box.size.height)};
    const Vec2 world = node.convertToWorldSpace(node.anchorPointInPoints());
    j["world"] = {r3(world.x), r3(world.y)};
    if (progress) j["percent"] = r3(progress->percentage());
    j["actions"] = node.numberOfRunningActions();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : node.children()) children.push_back(dumpNode(*child));
    j["children"] = std::move(children);
    return j;
}

}  // namespace engine
