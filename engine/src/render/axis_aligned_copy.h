#pragma once

#include <optional>

#include <SDL.h>

#include "engine/render/quad.h"

namespace engine::render {

// A quad that is an upright rectangle on the target, drawn as a plain copy of part of its
// picture: far cheaper than triangles on SDL's software renderer.
struct AxisAlignedCopy {
    SDL_Rect source;  // texture pixels
    SDL_FRect destination;
    int flip = SDL_FLIP_NONE;
};

// Nothing when the quad is turned (by anything but half turns, which are flips).
std::optional<AxisAlignedCopy> asCopy(const Quad& quad, int textureWidth, int textureHeight);

}  // namespace engine::render
