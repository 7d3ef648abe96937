#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace engine {

// A button of a menu with a normal and a selected picture. The handler gets the item
// as the sender when a touch that began on it ends on it.
class MenuItemImage : public Node {
public:
    using Handler = std::function<void(Node* sender)>;

    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 Handler handler);

    const char* typeName() const override { return "MenuItem"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isSelected() const { return selected_; }
    void selected();
    void unselected();
    void activate();

    void setNormalImage(std::unique_ptr<Sprite> image);
    void setSelectedImage(std::unique_ptr<Sprite> image);
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedImage_; }

    void setOpacity(int o) override;

private:
    void showCurrentImage();

    Handler handler_;
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds menu items. A touch that begins on an enabled item of a visible menu (whose
// ancestors are all visible) is claimed by the menu before any layer sees it; menus are
// asked topmost first, so a full-screen item shields everything under it.
class Menu : public Layer {
public:
    Menu() { setTouchRole(TouchRole::Menu); }
    static std::unique_ptr<Menu> create();

    const char* typeName() const override { return "Menu"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    void setOpacity(int o) override;

    // Touch routing, called by the dispatcher.
    bool claim(const Touch& touch);
    void claimedMoved(const Touch& touch);
    void claimedEnded(const Touch& touch);
    void claimedCancelled();

private:
    MenuItemImage* itemAt(const Touch& touch) const;

    bool enabled_ = true;
    MenuItemImage* pressed_ = nullptr;  // the item the claimed touch began on
    MenuItemImage* active_ = nullptr;   // the item under the finger, shown selected
};

}  // namespace engine
