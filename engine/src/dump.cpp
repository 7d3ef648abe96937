/*
 * Writes a node and its descendants as one nested JSON object. dumpNode starts with an empty
 * string, and appendNode appends to it depth first: a node's own fields, then its children in the
 * order children() gives them.
 */
#include "engine/dump.h"

#include <cmath>

#include "engine/json_text.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine {

namespace {

// Three decimals keep dumps readable and stable across float noise.
double r3(float v) {
    const double r = std::round(double(v) * 1000.0) / 1000.0;
    // -0.0004 rounds to -0.0, which compares equal to 0 and is swapped for plain 0.0, so no zero
    // carries a minus sign.
    return r == 0 ? 0.0 : r;
}

void appendNumbers(std::string& out, std::initializer_list<float> values) {
    // The opening bracket goes out with the first value, so the list must not be empty; {1, 2.5}
    // becomes [1.0,2.5].
    char separator = '[';
    for (float v : values) {
        out += separator;
        appendJsonValue(out, r3(v));
        separator = ',';
    }
    out += ']';
}

void appendNode(std::string& out, const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* progress = dynamic_cast<const ProgressTimer*>(&node);
    // A progress timer's picture comes from the sprite it holds. The result may be null, which the
    // picture field checks.
    if (progress) sprite = progress->sprite();
    const Rect box = node.boundingBox();
    const Vec2 world = node.convertToWorldSpace(node.anchorPointInPoints());
    // Both are finished JSON, inserted below without quotes or escaping.
    std::string boxText, worldText;
    appendNumbers(boxText, {box.origin.x, box.origin.y, box.size.width, box.size.height});
    appendNumbers(worldText, {world.x, world.y});
    appendJsonObject(out, {{"type", node.typeName()},
                           {"class", node.className()},
                           {"picture", sprite && sprite->texture() ? TraceValue(sprite->pictureFile()) : nullptr},
                           {"x", r3(node.position().x)},
                           {"y", r3(node.position().y)},
                           {"ax", r3(node.anchorPoint().x)},
                           {"ay", r3(node.anchorPoint().y)},
                           {"w", r3(node.contentSize().width)},
                           {"h", r3(node.contentSize().height)},
                           {"sx", r3(node.scaleX())},
                           {"sy", r3(node.scaleY())},
                           {"rot", r3(node.rotation())},
                           {"opacity", node.opacity()},
                           {"visible", node.isVisible()},
                           {"z", node.zOrder()},
                           {"tag", node.tag()},
                           {"box", TraceValue::json(boxText)},
                           {"world", TraceValue::json(worldText)},
                           {"percent", progress ? TraceValue(r3(progress->percentage())) : TraceValue::omitted()},
                           {"actions", node.numberOfRunningActions()}});
    // The children close the object: each is written straight after its parent's fields.
    out.pop_back();
    out += ",\"children\":[";
    // Once a child has been written, out is longer than this mark, so commas fall only between
    // children.
    const std::size_t first = out.size();
    for (const auto& child : node.children()) {
        if (out.size() > first) out += ',';
        appendNode(out, *child);
    }
    out += "]}";
}

}  // namespace

std::string dumpNode(const Node& node) {
    std::string out;
    appendNode(out, node);
    return out;
}

}  // namespace engine
