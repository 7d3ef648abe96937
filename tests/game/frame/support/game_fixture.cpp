/*
 * Gives each test a clean engine wired to the fixture's own services, and passes touches from
 * design space to the running scene.
 */
#include "game_fixture.h"

#include "game/app/scene_table.h"
#include "game/shared/game_state.h"
#include "game/toolkit/design_space.h"

namespace test {

namespace {
// Design y grows upwards and view y downwards, so a design y of 0 becomes the full design height.
engine::Vec2 view(engine::Vec2 design) { return {design.x, game::kDesignSize.height - design.y}; }
}  // namespace

void GameFixture::SetUp() {
    director().reset();
    engine::Services services;
    services.audio = &audio;
    services.settings = &settings;
    services.java = &java;
    director().setServices(services);
    director().setAssetRoot(TestPictures::instance().folder());
    // The game state is a global, so it would otherwise carry over from the test before.
    game::gameState = {};
    game::registerScenes();
}

// The director outlives the fixture and was given pointers to its members, so it is reset while
// they still exist.
void GameFixture::TearDown() { director().reset(); }

void GameFixture::touchBegan(engine::Vec2 p, int id) {
    director().touchDispatcher().touchBegan(director().runningScene(), id, view(p));
}
void GameFixture::touchMoved(engine::Vec2 p, int id) {
    director().touchDispatcher().touchMoved(director().runningScene(), id, view(p));
}
void GameFixture::touchEnded(engine::Vec2 p, int id) {
    director().touchDispatcher().touchEnded(director().runningScene(), id, view(p));
}
void GameFixture::backKey() { director().touchDispatcher().backKey(director().runningScene()); }

}  // namespace test
