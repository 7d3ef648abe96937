#pragma once

#include "engine/geometry.h"
#include "engine/render/quad.h"

namespace engine {
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace engine::render {

// The quads of one node's own drawing, `world` mapping its space onto the target.
void spriteQuads(const Sprite& sprite, const Affine& world, QuadSink& sink);
// Only the bar's visible part of its sprite, in the bar's own space.
void progressQuads(const ProgressTimer& bar, const Affine& world, QuadSink& sink);
// One square a particle, with the definition's blending.
void particleQuads(const ParticleSystem& particles, const Affine& world, QuadSink& sink);

}  // namespace engine::render
