#include "game/phases/delivery/level_3.h"

// Interim: the baby rig arrives from its own branch; until then the scene runs without a baby.
namespace game {

void level_3::buildBaby() {}
void level_3::openBabyEyes() {}
void level_3::babyGazeFollows(engine::Vec2) {}
void level_3::babyGazeRests() {}
void level_3::babyExpressionsEvery(double) {}
void level_3::cancelBabyTimed() {}
void level_3::babyHappy() {}
void level_3::hideTears() {}
void level_3::cordFallsAway() {}

}  // namespace game
