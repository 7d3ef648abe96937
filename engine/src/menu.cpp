/*
 * Runs a menu of image items by touch. A touch that claim accepts is followed by claimedMoved and
 * closed by claimedEnded or claimedCancelled. Meanwhile pressed_ holds the item it began on and
 * active_ the one highlighted now, or null when the finger is off the items.
 */
#include "engine/menu.h"

#include "engine/director.h"

namespace engine {

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Handler handler) {
    auto item = std::make_unique<MenuItemImage>();
    item->handler_ = std::move(handler);
    item->setNormalImage(Sprite::create(normal));
    item->setSelectedImage(Sprite::create(selected));
    return item;
}

void MenuItemImage::setNormalImage(std::unique_ptr<Sprite> image) {
    if (normal_) removeChild(normal_);
    image->setAnchorPoint({0, 0});
    image->setOpacity(opacity());
    // The item takes its size from the normal image alone; setSelectedImage leaves it as it is.
    setContentSize(image->contentSize());
    normal_ = addChild(std::move(image));
    showCurrentImage();
}

void MenuItemImage::setSelectedImage(std::unique_ptr<Sprite> image) {
    if (selectedImage_) removeChild(selectedImage_);
    image->setAnchorPoint({0, 0});
    image->setOpacity(opacity());
    selectedImage_ = addChild(std::move(image));
    showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
    // Without a selected image the normal one stays visible while the item is pressed.
    const bool showSelected = selected_ && selectedImage_;
    if (normal_) normal_->setVisible(!showSelected);
    if (selectedImage_) selectedImage_->setVisible(showSelected);
}

void MenuItemImage::selected() {
    selected_ = true;
    showCurrentImage();
}

void MenuItemImage::unselected() {
    selected_ = false;
    showCurrentImage();
}

void MenuItemImage::activate() {
    if (enabled_ && handler_) handler_(this);
}

void MenuItemImage::setOpacity(int o) {
    Node::setOpacity(o);
    if (normal_) normal_->setOpacity(o);
    if (selectedImage_) selectedImage_->setOpacity(o);
}

std::unique_ptr<Menu> Menu::create() {
    auto menu = std::make_unique<Menu>();
    const Size win = Director::instance().winSize();
    menu->setPosition(win.width / 2, win.height / 2);
    return menu;
}

void Menu::setOpacity(int o) {
    Node::setOpacity(o);
    for (const auto& c : children()) c->setOpacity(o);
}

MenuItemImage* Menu::itemAt(const Touch& touch) const {
    const Vec2 p = convertTouchToNodeSpace(touch);
    const auto& items = children();
    // Goes backwards, so where items overlap the later child wins. Other kinds of children are
    // passed over.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().contains(p)) return item;
    }
    return nullptr;
}

bool Menu::claim(const Touch& touch) {
    if (!enabled_) return false;
    // A hidden ancestor does not change the menu's own flag, so the whole parent chain is checked.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    active_ = pressed_ = itemAt(touch);
    if (!active_) return false;
    active_->selected();
    return true;
}

void Menu::claimedMoved(const Touch& touch) {
    MenuItemImage* now = itemAt(touch);
    if (now == active_) return;
    if (active_) active_->unselected();
    active_ = now;
    if (active_) active_->selected();
}

void Menu::claimedEnded(const Touch& touch) {
    MenuItemImage* item = itemAt(touch);
    if (active_) active_->unselected();
    // Lifting on another item fires nothing: press A, slide to B and lift, and B was highlighted
    // but is not pressed_. Sliding off A and back still fires A.
    const bool fires = item && item == pressed_;
    // Cleared before activate, so the handler finds the menu with no touch under way.
    active_ = pressed_ = nullptr;
    if (fires) item->activate();
}

void Menu::claimedCancelled() {
    if (active_) active_->unselected();
    active_ = pressed_ = nullptr;
}

}  // namespace engine
