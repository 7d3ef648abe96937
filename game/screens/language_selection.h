#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "game/toolkit/design_space.h"

namespace game {

// The language overlay that the title and the two selections put on top of themselves.
class LanguageSelection : public engine::Layer {
public:
    static constexpr int kLanguageCount = 11;
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;

    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<LanguageSelection> create();

    const char* className() const override { return "LanguageSelection"; }
    bool init();

    void Button_TouchMethod(engine::Node* sender);

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

private:
    void addBackground();
    void addCloseButton();
    void addLanguageButtons();
    // A closed overlay stays on its screen until that screen goes, parked out of sight.
    void moveOutOfSight();

    DesignSpace ds;
    engine::Vec2 touch_point;
    engine::MenuItemImage* background_button = nullptr;
    engine::MenuItemImage* close_button = nullptr;
    engine::Menu* close_menu = nullptr;
    engine::MenuItemImage* language_buttons[kLanguageCount] = {};
};

}  // namespace game
