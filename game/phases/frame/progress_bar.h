#pragma once

#include "engine/node.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace game {

// The percentage after one progress step: 0 -> 20 -> 40 -> 60 -> 80 -> 100; any other value
// stays as it is.
float progressStep(float percentage);

// The progress-bar trio at the top of a phase scene: the frame "bar.png", the fill (a bar
// progress node of "progress.png" filling from the left) and the full mark "v_full.png",
// hidden until the bar is full. Plain pointers; the scene layer owns the nodes.
//
//   progress = ProgressBar::add(*this);
//   gameState.progressTimer = progress.fill();  // the check-up also keeps it game-wide
//   progress.step();                            // a task's step, once per progress token
//   progress.markIfFull();
class ProgressBar {
public:
    ProgressBar() = default;
    // Adds the three nodes at z-orders 9, 10 and 11, at the uniform scale, starting at 0 %.
    static ProgressBar add(engine::Node& layer);

    // One step of the table above.
    void step();
    float percentage() const { return fill_->percentage(); }
    bool isFull() const { return percentage() == 100; }
    // Sets exactly 100 and shows the full mark, if the bar is at 100.
    void markIfFull();
    void showFullMark();

    engine::Sprite* frame() const { return frame_; }
    engine::ProgressTimer* fill() const { return fill_; }
    engine::Sprite* fullMark() const { return fullMark_; }

private:
    engine::Sprite* frame_ = nullptr;
    engine::ProgressTimer* fill_ = nullptr;
    engine::Sprite* fullMark_ = nullptr;
};

}  // namespace game
