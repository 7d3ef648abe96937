/*
 * Places buttons on screen through menus of their own and swaps their normal pictures.
 */
#include "game/toolkit/menu_buttons.h"

#include "engine/sprite.h"
#include "game/toolkit/design_space.h"

namespace game {

engine::Menu* KivButton::btnAdd(std::unique_ptr<engine::MenuItemImage> button, engine::Node* parent, float x, float y) {
    auto menu = engine::Menu::create();
    menu->addChild(std::move(button));
    // The design point positions the menu, so the button's own position remains an offset within
    // it.
    menu->setPosition(DesignSpace::read().point(x, y));
    return parent->addChild(std::move(menu), 0);
}

void KivButtonImage::changeNormalImage(engine::MenuItemImage* button, const std::string& file) {
    if (button) button->setNormalImage(engine::Sprite::create(file));
}

}  // namespace game
