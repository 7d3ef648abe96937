#pragma once

#include "engine/layer.h"

namespace game {

// The first steps of building a phase scene: the home-screen pop-up hidden, the back key
// enabled and the screen reported under the scene's class name.
void enterPhaseScene(engine::Layer& scene);

// What the phase scenes' titleSound2 does half a second after the build: the menu music
// starts again, looping, while `music` is on.
void restartMusicIfOn();

}  // namespace game
