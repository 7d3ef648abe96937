#pragma once

#include <cstdio>

#include "engine/geometry.h"
#include "engine/log.h"
#include "game/shared/log_tag.h"

namespace game::care {

// Every touch handler logs the point it stored.
inline void logTouchPoint(engine::Vec2 p) {
    char line[32];
    std::snprintf(line, sizeof line, "%3.0f %3.0f", double(p.x), double(p.y));
    engine::log(kLogTag, line);
}

}  // namespace game::care
