#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/render/quad.h"

namespace engine {
class Scene;
}

namespace render_test {

enum class Backend { Software, Gles };

std::string backendName(Backend backend);
inline void PrintTo(Backend backend, std::ostream* out) { *out << backendName(backend); }

// A surface of either renderer, read back pixel by pixel (origin top left).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual bool ok() const = 0;
    virtual void render(const engine::Scene& scene) = 0;
    virtual engine::render::Color4B pixel(int x, int y) const = 0;
};

std::unique_ptr<RenderTarget> makeTarget(Backend backend, int width, int height);

}  // namespace render_test
