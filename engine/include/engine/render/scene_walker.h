#pragma once

#include "engine/geometry.h"
#include "engine/render/quad.h"

namespace engine {
class Scene;
}

namespace engine::render {

// Exact fit: design space (origin bottom left, y up) stretched onto a target of the given
// pixels (origin top left, y down), x and y each by its own factor.
Affine designToTarget(Size design, int targetWidth, int targetHeight);

// Emits the scene's quads in draw order: children by z-order then insertion, children
// with negative z before their parent; a hidden node hides its subtree. `root` maps the
// scene's parent space (design space) onto the target of `target` pixels. Every quad is
// clipped to the target first: what lies off it never reaches the sink.
void walkScene(const Scene& scene, const Affine& root, Size target, QuadSink& sink);

}  // namespace engine::render
