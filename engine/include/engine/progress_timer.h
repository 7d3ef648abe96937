#pragma once

#include <memory>

#include "engine/sprite.h"

namespace engine {

// A bar that shows part of its sprite: with midpoint (0, 0) and change rate (1, 0) it
// fills from the left edge by its percentage.
class ProgressTimer : public Node {
public:
    static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);

    const char* typeName() const override { return "Progress"; }

    float percentage() const { return percentage_; }
    void setPercentage(float p);
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 barChangeRate() const { return changeRate_; }
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Sprite* sprite() const { return sprite_.get(); }
    // The part of the content rectangle that is drawn, in node coordinates.
    Rect visibleRect() const;

private:
    std::unique_ptr<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
};

}  // namespace engine
