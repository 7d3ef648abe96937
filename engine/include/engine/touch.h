#pragma once

#include <span>

#include "engine/geometry.h"

namespace engine {

// One finger. Locations are in view pixels (origin top left, y down), as the platform
// reports them; Director::convertToGL turns them into design-space points.
struct Touch {
    int id = 0;
    Vec2 viewLocation;
    Vec2 previousViewLocation;

    Vec2 location() const;  // design space (GL coordinates)
};

// The touches of one event; a view of the dispatcher's own, valid during the call.
using TouchSet = std::span<Touch* const>;

}  // namespace engine
