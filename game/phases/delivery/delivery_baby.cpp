#include "engine/actions.h"
#include "engine/log.h"
#include "game/characters/baby_character.h"
#include "game/phases/delivery/delivery.h"
#include "game/shared/game_state.h"
#include "game/shared/log_tag.h"

// The scene's calls into the baby rig. The rig keeps its timed behaviour on a node of its own;
// what the scene cancels as "all its timed callbacks" includes the baby's.
namespace game {

using namespace delivery;

// The cry waits 1.0 s; it is always armed at the birth, since only the cut, which comes
// later, would hold it back.
void level_3::buildBaby() {
    newborn = addChild(baby_character::create(BabyScene::delivery));
    newborn->scheduleOnce<&baby_character::cry>(1.0);
    newborn->baby_set(*this);
    newborn->buildVariant(gameState.lady);
}

void level_3::openBabyEyes() { newborn->openEyes(); }

void level_3::babyGazeFollows(engine::Vec2 previous) {
    if (previous.y < kGazeFrom) {
        newborn->fun_faceRotateStop();
        return;
    }
    engine::log(kLogTag, "275");
    newborn->fun_eyeRotateInit(previous);
    newborn->fun_faceRotateStart(previous);
}

void level_3::babyGazeRests() {
    newborn->fun_eyeRotateStop();
    newborn->fun_faceRotateStop();
}

void level_3::babyExpressionsEvery(double seconds) { newborn->schedule<&baby_character::RandomExpression>(seconds); }

void level_3::cancelBabyTimed() { newborn->unscheduleAllSelectors(); }

void level_3::babyHappy() { newborn->HappyExpression(); }

void level_3::hideTears() {
    for (engine::ParticleSystem* tear : newborn->tears) tear->setVisible(false);
}

void level_3::cordFallsAway() {
    newborn->cordPiece->runAction(engine::sequence(
        engine::delayTime(kCordFallsAfter), engine::moveTo(kCordFallSeconds, ds.point(kCordGone.x, kCordGone.y))));
}

}  // namespace game
