#include "engine/render/scene_walker.h"

#include <limits>
#include <utility>

#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "textured_rect.h"

namespace engine::render {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
const Rect kEverything{-kUnbounded / 2, -kUnbounded / 2, kUnbounded, kUnbounded};

unsigned char mix(unsigned char a, unsigned char b) { return (unsigned(a) * b + 127) / 255; }

Color4B colorOf(const Node& n) {
    const Color3 c = n.color();
    return {c.r, c.g, c.b, static_cast<unsigned char>(n.opacity())};
}

// The sprite's picture part over its own rectangle [0, w] x [0, h], flips applied.
TexturedRect spriteRect(const Sprite& s) {
    const Rect t = s.textureRect();
    TexturedRect r{0, t.size.width, 0, t.size.height, t.minX(), t.maxX(), t.maxY(), t.minY()};
    if (s.isFlippedX()) std::swap(r.u0, r.u1);
    if (s.isFlippedY()) std::swap(r.v0, r.v1);
    return r;
}

void emit(const Sprite& s, const Rect& visible, const Affine& world, Color4B color, QuadSink& sink) {
    const auto& texture = s.texture();
    if (!texture || color.a == 0) return;
    const auto part = clip(spriteRect(s), visible, texture->width(), texture->height());
    if (!part) return;
    sink.quad(texture, toQuad(*part, world, texture->width(), texture->height(), color), Blend::Alpha);
}

void draw(const Node& n, const Affine& world, QuadSink& sink) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&n)) {
        emit(*sprite, kEverything, world, colorOf(n), sink);
    } else if (const auto* bar = dynamic_cast<const ProgressTimer*>(&n)) {
        // The bar draws its sprite in its own space; both tints and opacities apply.
        if (const Sprite* s = bar->sprite()) {
            const Color4B a = colorOf(n), b = colorOf(*s);
            emit(*s, bar->visibleRect(), world, {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}, sink);
        }
    }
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
