#include "game/phases/placeholder_phases.h"

#include "game/app/platform_bridge.h"
#include "game/screens/level_screen.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/kiv.h"
#include "game/toolkit/screen_factory.h"

namespace game {

namespace {
constexpr const char* kRoom = "Background_D_I_PAd_Size.png";
constexpr engine::Vec2 kRoomPoint{384, 602};
}  // namespace

bool PlaceholderPhase::build(const char* backgroundFile, engine::Vec2 at) {
    setKeypadEnabled(true);
    sendScreenView(className());
    const DesignSpace ds = DesignSpace::read();
    auto sprite = engine::Sprite::create(backgroundFile);
    sprite->setPosition(ds.point(at.x, at.y));
    sprite->setScale(ds.sx, ds.sy);
    background = addChild(std::move(sprite), 0);
    return true;
}

void PlaceholderPhase::keyBackClicked() {
    KivNavigation::presentView(level_screen::scene());
    setKeypadEnabled(false);
}

std::unique_ptr<engine::Scene> level_3::scene() { return sceneWith<level_3>(); }
std::unique_ptr<level_3> level_3::create() { return createScreen<level_3>(); }
bool level_3::init() { return build(kRoom, kRoomPoint); }

}  // namespace game
