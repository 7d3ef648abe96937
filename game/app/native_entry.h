#pragma once

namespace game {

// The Java renderer's native initialisation, with the GL surface in pixels. The first call
// of a process launches the game; later ones restore a re-created GL context, possibly of
// another size, and keep the running scene.
void nativeInit(int width, int height);

}  // namespace game
