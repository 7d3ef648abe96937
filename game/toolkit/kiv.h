#pragma once

#include <memory>
#include <string>

#include "engine/menu.h"
#include "engine/scene.h"

// The in-house toolkit over the engine: buttons in menus, two feedback effects, sound and
// scene helpers. All static; none keeps state.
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

struct KivSound {
    // Stops every playing sound effect; the music is not touched.
    static void stopAllEffects();
};

struct KivNavigation {
    static void presentView(std::unique_ptr<engine::Scene> scene);
};

enum ActionEffects { EntryPulse = 8, EntryWobble = 10 };

struct KivActionEffects {
    // Runs a feedback effect of scale steps of `duration` on the node; other effect numbers do nothing.
    // Times are doubles: a float 0.3 would end each step a frame late.
    static void KivEntryAction(engine::Node* node, double duration, double delay, int effect);
};

}  // namespace game
