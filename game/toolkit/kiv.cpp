/*
 * Carries out the toolkit's button, sound, scene and feedback helpers by passing them on to the
 * engine. Positions and scales come from a DesignSpace read afresh at each call, so they follow
 * the window size of that moment.
 */
#include "game/toolkit/kiv.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "game/toolkit/design_space.h"

namespace game {

// The point is given to the menu, not to the button. Ownership passes from the caller to the menu
// and on to the parent.
engine::Menu* KivButton::btnAdd(std::unique_ptr<engine::MenuItemImage> button, engine::Node* parent, float x, float y) {
    auto menu = engine::Menu::create();
    menu->addChild(std::move(button));
    menu->setPosition(DesignSpace::read().point(x, y));
    return parent->addChild(std::move(menu), 0);
}

void KivButtonImage::changeNormalImage(engine::MenuItemImage* button, const std::string& file) {
    if (button) button->setNormalImage(engine::Sprite::create(file));
}

void KivSound::stopAllEffects() { engine::Director::instance().audio().stopAllEffects(); }

void KivNavigation::presentView(std::unique_ptr<engine::Scene> scene) {
    engine::Director::instance().replaceScene(std::move(scene));
}

void KivActionEffects::KivEntryAction(engine::Node* node, double d, double t, int effect) {
    if (!node) return;
    // Every step is a multiple of this factor and the last one is the factor itself, so a node
    // that rested at another scale does not return to it.
    const float s = DesignSpace::read().uniform();
    switch (effect) {
    // After the delay come three steps of d: with d = 0.3 the pulse lasts 0.9 s.
    case EntryPulse:
        node->runAction(engine::sequence(engine::delayTime(t), engine::scaleTo(d, 0.9f * s),
                                         engine::scaleTo(d, 1.2f * s), engine::scaleTo(d, s)));
        break;
    // Width and height trade the larger scale four times before the fifth step evens them out. It
    // starts at once; t serves the pulse only.
    case EntryWobble:
        node->runAction(engine::sequence(engine::scaleTo(d, 1.2f * s, s), engine::scaleTo(d, s, 1.2f * s),
                                         engine::scaleTo(d, 1.2f * s, s), engine::scaleTo(d, s, 1.2f * s),
                                         engine::scaleTo(d, s)));
        break;
    default:
        break;
    }
}

}  // namespace game
