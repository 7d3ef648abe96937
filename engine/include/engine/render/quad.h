#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine::render {

enum class Blend {
    Alpha,     // source alpha, one minus source alpha
    Additive,  // source alpha, one
};

struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

// One textured quad on the target: corners in target pixels (bottom left, bottom right,
// top right, top left of the picture part), texture coordinates normalised to 0..1.
struct Quad {
    Vec2 corner[4];
    Vec2 uv[4];
    Color4B color;
};

// Receives the quads of a scene in draw order.
class QuadSink {
public:
    virtual ~QuadSink() = default;
    virtual void quad(const std::shared_ptr<Texture>& texture, const Quad& quad, Blend blend) = 0;
};

}  // namespace engine::render
