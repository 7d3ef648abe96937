/*
 * Holds a sprite and a percentage, and works out which rectangle of the sprite's area shows at
 * that percentage.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace engine {

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
    auto bar = std::unique_ptr<ProgressTimer>(new ProgressTimer());
    // The size must be read before the move below, which leaves sprite null.
    bar->setContentSize(sprite->contentSize());
    bar->sprite_ = std::move(sprite);
    return bar;
}

void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressTimer::visibleRect() const {
    const Size s = contentSize();
    const float f = percentage_ / 100.0f;
    // Along each axis the shown part grows from the midpoint by the change rate.
    const float w = s.width * (1.0f - changeRate_.x + changeRate_.x * f);
    const float h = s.height * (1.0f - changeRate_.y + changeRate_.y * f);
    const float x = (s.width - w) * midpoint_.x;
    const float y = (s.height - h) * midpoint_.y;
    return {x, y, w, h};
}

}  // namespace engine
