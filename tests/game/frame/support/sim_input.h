#pragma once

#include <cmath>

#include "engine/director.h"
#include "game/toolkit/design_space.h"

// Touch input exactly as `maternity sim` delivers it, for the fixtures that drive scenes
// directly: it arrives between frames at design-space points; a tap is a press, one frame
// and the release; a drag is a press, one frame, then a move and a frame for each 1/60 s
// along the line, and the release at the end.
namespace test::sim_input {

inline engine::Vec2 view(engine::Vec2 design) { return {design.x, game::kDesignSize.height - design.y}; }
inline engine::Director& director() { return engine::Director::instance(); }
inline void frames(long n) {
    for (long i = 0; i < n; ++i) director().frame();
}

inline void down(engine::Vec2 p) { director().touchDispatcher().touchBegan(director().runningScene(), 0, view(p)); }
inline void move(engine::Vec2 p) { director().touchDispatcher().touchMoved(director().runningScene(), 0, view(p)); }
inline void up(engine::Vec2 p) { director().touchDispatcher().touchEnded(director().runningScene(), 0, view(p)); }

inline void tap(engine::Vec2 p) {
    down(p);
    frames(1);
    up(p);
}

inline void drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    down(from);
    frames(1);
    const long n = std::lround(seconds * 60.0);
    for (long k = 1; k <= n; ++k) {
        const float f = float(k) / float(n);
        move(from + (to - from) * f);
        frames(1);
    }
    up(to);
}

}  // namespace test::sim_input
