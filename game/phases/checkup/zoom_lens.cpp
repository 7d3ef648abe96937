/*
 * Moves the lens by shifting a texture rect across the picture as the sprites follow the finger;
 * at rest the rect is the one follow would compute for a finger at (0, 0).
 */
#include "game/phases/checkup/zoom_lens.h"

namespace game {

namespace {

constexpr float kWindowDrop = 700;
constexpr engine::Size kRestWindow{185, 171};
constexpr engine::Size kFollowWindow{260, 230};
constexpr engine::Vec2 kRestPoint{200, 200};
constexpr float kMagnifierLeft = 13;
constexpr float kRingLeft = 5;

}  // namespace

void ZoomLens::frameAtRest() const {
    const float h = window->contentSize().height;
    window->setTextureRect({-windowLeft, h + kWindowDrop, kRestWindow.width, kRestWindow.height});
    window->setPosition(kRestPoint);
}

void ZoomLens::follow(engine::Layer& layer, engine::Vec2 finger) const {
    magnifier->setPosition(finger.x - kMagnifierLeft, finger.y);
    layer.reorderChild(window, 1);
    const float h = window->contentSize().height;
    // The finger's y is subtracted because texture y runs downwards: with h = 171 and finger.y =
    // 400 the rect starts at 171 + 700 - 400 = 471.
    window->setTextureRect(
        {finger.x - windowLeft, h + kWindowDrop - finger.y, kFollowWindow.width, kFollowWindow.height});
    window->setPosition(finger);
    ring->setPosition(finger.x - kRingLeft, finger.y);
}

}  // namespace game
