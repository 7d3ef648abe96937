/*
 * Shows a single background picture and lets the back key return to the phase selection. A derived
 * screen's init calls build with its picture and a design-space point.
 */
#include "game/phases/placeholder_phases.h"

#include "game/app/platform_bridge.h"
#include "game/screens/level_screen.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/kiv.h"
#include "game/toolkit/screen_factory.h"

namespace game {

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
    // Keypad input goes off once the screen is being left, so a repeated back press does not
    // present the selection twice.
    setKeypadEnabled(false);
}

std::unique_ptr<engine::Scene> maternityphase4::scene() { return sceneWith<maternityphase4>(); }
std::unique_ptr<maternityphase4> maternityphase4::create() { return createScreen<maternityphase4>(); }
bool maternityphase4::init() { return build("Background_I_Pad_Size11.png", {384, 512}); }

}  // namespace game
