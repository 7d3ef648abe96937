#pragma once

#include "engine/render/quad.h"

namespace engine::render {

// An upright quad (its picture's x along the target's x, its y along the target's y, flips
// allowed) with its edges moved to the nearest pixel boundaries, texture coordinates kept.
// Every backend draws it so: the same pixels covered and sampled at the same points, and
// sprites at rest crisp instead of smeared over half pixels. Other quads are returned as
// they are.
Quad snapUpright(const Quad& quad);

} // namespace engine::render
