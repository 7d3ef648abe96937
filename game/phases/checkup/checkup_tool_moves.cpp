#include "engine/actions.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/hit_test.h"

namespace game {

namespace {
constexpr float kGelAfterRebuildScale = 4;
constexpr double kRubFrameDelay = 0.2;
}  // namespace

engine::Vec2 level_1::dragPoint(Tool tool) const {
    const engine::Vec2 offset = kCheckupTools[tool].dragOffset;
    return location + ds.point(offset.x, offset.y);
}

engine::Rect level_1::squareAt(engine::Vec2 target) const { return targetSquare(ds.sx * target.x, ds.sy * target.y); }

bool level_1::covers(Tool tool, engine::Vec2 target) const { return toolPairs[tool].arrivedAt(squareAt(target)); }

bool level_1::dragTo(Tool tool) {
    return toolPairs[tool].dragTo(dragPoint(tool), kToolDragZ, squareAt(kCheckupTools[tool].arrivalTarget));
}

engine::Vec2 level_1::working(Tool tool) const {
    const engine::Vec2 at = kCheckupTools[tool].workingPosition;
    return ds.point(at.x, at.y);
}

engine::Vec2 level_1::inUseHome(Tool tool) const {
    const engine::Vec2 at = kCheckupTools[tool].layout.inUseStart;
    return ds.point(at.x, at.y);
}

void level_1::putHome(Tool tool) {
    toolPairs[tool].icon->setPosition(toolPairs[tool].home);
    toolPairs[tool].inUse->setPosition(inUseHome(tool));
}

void level_1::runRubAnimation() {
    gelBlob->runAction(engine::animate(
        {{"Tube_Cream_1.png", "Tube_Cream_2.png", "Tube_Cream_3.png", "Tube_Cream_4.png"}, kRubFrameDelay, false}));
}

void level_1::showGelOnBellyAfterRebuild() {
    gelBlob->setVisible(true);
    gelBlob->setScale(kGelAfterRebuildScale * ds.sx, kGelAfterRebuildScale * ds.sy);
}

void level_1::hideGel() {
    gelBlob->setVisible(false);
    gelBlob->setScale(0);
    gelStill->setVisible(false);
    gelStill->setScale(0);
}

}  // namespace game
