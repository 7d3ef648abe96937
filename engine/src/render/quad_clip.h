#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/render/quad.h"

namespace engine::render {

// The part of `quad` that can show on a target of the given pixels, widened to whole texels
// of a `textureWidth` x `textureHeight` picture where that stays near the target, so that it
// samples exactly as the whole quad would. A quad already on the target comes back unchanged; one off it, degenerate,
// or with a non-finite corner or texture coordinate gives nothing. This bounds what a backend is asked to fill by the
// target's size, whatever the node's scale or position.
std::optional<Quad> clipToTarget(const Quad& quad, Size target, int textureWidth, int textureHeight);

}  // namespace engine::render
