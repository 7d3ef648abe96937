/*
 * Walks a node tree depth first and hands its pictures to a sink as quads, from back to front.
 * Transforms multiply up on the way down, so the quads come out in target pixels, and a clipping
 * stage trims or drops them before the caller's sink sees them.
 */
#include "engine/render/scene_walker.h"

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "node_quads.h"
#include "quad_clip.h"

namespace engine::render {

namespace {

class TargetClip final : public QuadSink {
public:
    TargetClip(Size target, QuadSink& sink) : target_(target), sink_(sink) {}
    void quad(const std::shared_ptr<Texture>& texture, const Quad& q, Blend blend) override {
        if (auto visible = clipToTarget(q, target_, texture->width(), texture->height()))
            sink_.quad(texture, *visible, blend);
    }

private:
    Size target_;
    QuadSink& sink_;
};

void draw(const Node& n, const Affine& world, QuadSink& sink) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&n)) spriteQuads(*sprite, world, sink);
    else if (const auto* bar = dynamic_cast<const ProgressTimer*>(&n)) progressQuads(*bar, world, sink);
    else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&n)) particleQuads(*particles, world, sink);
}

void visit(const Node& n, const Affine& parent, QuadSink& sink) {
    // An invisible node hides its whole subtree.
    if (!n.isVisible()) return;
    const Affine world = parent * n.nodeToParentTransform();
    const auto& children = n.children();
    std::size_t i = 0;
    // Relies on the children being sorted by z-order: a negative one after the first non-negative
    // one would be drawn over its parent.
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) visit(*children[i], world, sink);
    draw(n, world, sink);
    for (; i < children.size(); ++i) visit(*children[i], world, sink);
}

}  // namespace

Affine designToTarget(Size design, int targetWidth, int targetHeight) {
    const float sx = float(targetWidth) / design.width;
    const float sy = float(targetHeight) / design.height;
    // Flips y: with a design 100 high on a target of 200, y 100 lands on 0 and y 0 on 200.
    return {sx, 0, 0, -sy, 0, float(targetHeight)};
}

void walkScene(const Scene& scene, const Affine& root, Size target, QuadSink& sink) {
    TargetClip clipped(target, sink);
    visit(scene, root, clipped);
}

}  // namespace engine::render
