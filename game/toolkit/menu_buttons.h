#pragma once

#include <memory>
#include <string>

#include "engine/menu.h"

// Image buttons, each in a menu of its own. Static helpers; none keeps state.
namespace game {

struct KivButton {
    // Puts the button in a menu of its own at the design-space point and adds the menu to the parent.
    static engine::Menu* btnAdd(std::unique_ptr<engine::MenuItemImage> button, engine::Node* parent, float x, float y);
};

struct KivButtonImage {
    template <class Target>
    static std::unique_ptr<engine::MenuItemImage> imageAdd(const std::string& normal, const std::string& selected,
                                                           Target* target, void (Target::*handler)(engine::Node*)) {
        return engine::MenuItemImage::create(normal, selected,
                                             [target, handler](engine::Node* sender) { (target->*handler)(sender); });
    }
    // Replaces the button's normal picture; the selected picture stays.
    static void changeNormalImage(engine::MenuItemImage* button, const std::string& file);
};

}  // namespace game
