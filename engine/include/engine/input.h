#pragma once

#include "engine/geometry.h"

// The one way a host hands the engine what its platform reports, each event already
// translated to these terms: touches by id at view pixels of the surface (origin top left,
// y down), the back key, the app leaving for the background and coming back, and a GL context
// made anew. The engine routes each itself: touches and the back key to the running scene, the
// rest to the game's Application (none before the game launched).
namespace engine::input {

void touchBegan(int id, Vec2 view);
void touchMoved(int id, Vec2 view);
void touchEnded(int id, Vec2 view);
void touchCancelled(int id, Vec2 view);
void back();
void background();
void foreground();
void glContextRestored();

}  // namespace engine::input
