/*
 * Builds the progress bar's three nodes and moves the fill in steps of 20. The percentage is kept
 * in the fill node alone, so step() and isFull() read it from there.
 */
#include "game/phases/frame/progress_bar.h"

#include "game/toolkit/design_space.h"

namespace game {

float progressStep(float percentage) {
    // Exact float comparison works because these small whole numbers have exact float values: from
    // 0, five steps reach 100, and a sixth changes nothing.
    for (float from : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f})
        if (percentage == from) return from + 20.0f;
    return percentage;
}

ProgressBar ProgressBar::add(engine::Node& layer) {
    const DesignSpace ds = DesignSpace::read();
    const float u = ds.uniform();
    ProgressBar bar;

    auto frame = engine::Sprite::create("bar.png");
    frame->setScale(u);
    frame->setPosition(ds.point(334, 982));
    bar.frame_ = layer.addChild(std::move(frame), 9);

    auto fill = engine::ProgressTimer::create(engine::Sprite::create("progress.png"));
    // The midpoint at the left and a change rate of 1 in x and 0 in y make the fill grow sideways
    // only.
    fill->setMidpoint({0, 0});
    fill->setBarChangeRate({1, 0});
    fill->setScale(u);
    fill->setPosition(ds.point(308, 981));
    fill->setPercentage(0);
    bar.fill_ = layer.addChild(std::move(fill), 10);

    auto full = engine::Sprite::create("v_full.png");
    full->setScale(u);
    full->setPosition(ds.point(510, 983));
    full->setVisible(false);
    bar.fullMark_ = layer.addChild(std::move(full), 11);
    return bar;
}

void ProgressBar::step() { fill_->setPercentage(progressStep(fill_->percentage())); }

void ProgressBar::markIfFull() {
    if (isFull()) showFullMark();
}

void ProgressBar::showFullMark() {
    // Sets 100 from any value, so completePhase() fills the bar even if it stood at 60.
    fill_->setPercentage(100);
    fullMark_->setVisible(true);
}

}  // namespace game
