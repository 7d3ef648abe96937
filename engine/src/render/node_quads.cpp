/*
 * Turns sprites, progress bars and particle systems into textured quads on the target and passes
 * them to a sink. Sprites and bars share emit(), which clips the picture's rectangle in the node's
 * own space before mapping it through world; particles build their corners directly. Tint and
 * opacity end up in the quad's colour, and whatever would be fully transparent is not sent.
 */
#include "node_quads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "textured_rect.h"

namespace engine::render {

namespace {

// Starting at minus half the largest float keeps the far edge finite: -max / 2 + max is max / 2.
// Clipping to this rectangle cuts nothing from a sprite.
constexpr float kUnbounded = std::numeric_limits<float>::max();
const Rect kEverything{-kUnbounded / 2, -kUnbounded / 2, kUnbounded, kUnbounded};

// Product of two channels as fractions of 255, rounded to the nearest: 128 and 128 give (16384 +
// 127) / 255 = 64, and 255 leaves the other as it is.
unsigned char mix(unsigned char a, unsigned char b) { return (unsigned(a) * b + 127) / 255; }

// Clamping comes before the cast, where a value beyond the byte's range would wrap. 0.5 becomes
// 128 before scaling.
unsigned char channel(float f, unsigned char scale) {
    return mix(static_cast<unsigned char>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)), scale);
}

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
    // Cut before the transform, so a turned sprite is cut along its own axes. Nothing is left when
    // the two rectangles don't overlap.
    const auto part = clip(spriteRect(s), visible, texture->width(), texture->height());
    if (!part) return;
    sink.quad(texture, toQuad(*part, world, texture->width(), texture->height(), color), Blend::Alpha);
}

// The destination factor alone decides; the source factor is not looked at.
Blend blendOf(BlendFunc f) { return f.destination == BlendFunc::kOne ? Blend::Additive : Blend::Alpha; }

}  // namespace

void spriteQuads(const Sprite& sprite, const Affine& world, QuadSink& sink) {
    emit(sprite, kEverything, world, colorOf(sprite), sink);
}

void progressQuads(const ProgressTimer& bar, const Affine& world, QuadSink& sink) {
    const Sprite* s = bar.sprite();
    if (!s) return;
    // Both the bar's and its sprite's tint and opacity apply.
    const Color4B a = colorOf(bar), b = colorOf(*s);
    // Multiplied channel by channel: two opacities of 128 draw at 64. Only the bar's world is
    // used, not the sprite's own position.
    emit(*s, bar.visibleRect(), world, {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}, sink);
}

void particleQuads(const ParticleSystem& particles, const Affine& world, QuadSink& sink) {
    const auto& texture = particles.texture();
    if (!texture || particles.particleCount() == 0) return;
    const Color4B tint = colorOf(particles);
    const Blend blend = blendOf(particles.blendFunc());
    Quad q;
    // Every particle shows the whole picture, so this is set once. Corners 0 and 1 are at -half in
    // y and take v = 1, the picture's last row.
    q.uv[0] = {0, 1}, q.uv[1] = {1, 1}, q.uv[2] = {1, 0}, q.uv[3] = {0, 0};
    for (const ParticleSystem::Particle& p : particles.particles()) {
        const float half = p.size / 2;
        // Degrees to radians with the sign turned: 90 becomes -pi / 2, with cosine 0 and sine -1.
        const double rad = -double(p.rotation) * std::numbers::pi / 180.0;
        const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
        const Affine local{cs, sn, -sn, cs, p.position.x, p.position.y};
        // The particle's turn and position apply first, then the node's world, so its size scales
        // with the node.
        const Affine m = world * local;
        q.corner[0] = m.apply(Vec2{-half, -half});
        q.corner[1] = m.apply(Vec2{half, -half});
        q.corner[2] = m.apply(Vec2{half, half});
        q.corner[3] = m.apply(Vec2{-half, half});
        q.color = {channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                   channel(p.color.a, tint.a)};
        if (q.color.a > 0) sink.quad(texture, q, blend);
    }
}

}  // namespace engine::render
