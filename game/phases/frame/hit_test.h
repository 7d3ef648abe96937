#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

// Touch and drop tests of the phase scenes, on bounding boxes in the parent's coordinates;
// edges count as inside.
namespace game {

// A pick-up: the node covers the point.
bool touches(const engine::Node& node, engine::Vec2 point);

// The 1 x 1 design-unit square whose lower-left corner is the target point: a node meets it
// when it covers the point.
engine::Rect targetSquare(float x, float y);

// A target rectangle of another size, corner and size in design-space units.
engine::Rect targetRect(float x, float y, float width, float height);

// An arrival or release: the node's box meets the target.
bool meets(const engine::Node& node, const engine::Rect& target);

}  // namespace game
