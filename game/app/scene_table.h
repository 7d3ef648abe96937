#pragma once

namespace game {

// Registers the scene factory of every screen, phase and zoom view.
void registerScenes();

}  // namespace game
