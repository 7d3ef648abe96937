#pragma once

#include "engine/node.h"

namespace engine {

// The root of what is shown. Its size is the design size; like a layer it keeps its
// origin at its position and scales about its anchor (the banner squeeze relies on it).
class Scene : public Node {
public:
    Scene();
    const char* typeName() const override { return "Scene"; }
};

}  // namespace engine
