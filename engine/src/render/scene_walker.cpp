#include "engine/render/scene_walker.h"

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "node_quads.h"

namespace engine::render {

namespace {

void draw(const Node& n, const Affine& world, QuadSink& sink) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&n)) spriteQuads(*sprite, world, sink);
    else if (const auto* bar = dynamic_cast<const ProgressTimer*>(&n)) progressQuads(*bar, world, sink);
    else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&n)) particleQuads(*particles, world, sink);
}

void visit(const Node& n, const Affine& parent, QuadSink& sink) {
    if (!n.isVisible()) return;
    const Affine world = parent * n.nodeToParentTransform();
    const auto& children = n.children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) visit(*children[i], world, sink);
    draw(n, world, sink);
    for (; i < children.size(); ++i) visit(*children[i], world, sink);
}

}  // namespace

Affine designToTarget(Size design, int targetWidth, int targetHeight) {
    const float sx = float(targetWidth) / design.width;
    const float sy = float(targetHeight) / design.height;
    return {sx, 0, 0, -sy, 0, float(targetHeight)};
}

void walkScene(const Scene& scene, const Affine& root, QuadSink& sink) { visit(scene, root, sink); }

}  // namespace engine::render
