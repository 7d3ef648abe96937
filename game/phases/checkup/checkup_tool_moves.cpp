/*
 * Turns the design-space values of the tool table into screen points for the touch handlers, and
 * shows, animates or hides the gel on the belly.
 */
#include "engine/actions.h"
#include "game/phases/checkup/checkup.h"
#include "game/phases/frame/hit_test.h"

namespace game {

namespace {
using namespace checkup;
constexpr float kGelAfterRebuildScale = 4;
constexpr double kRubFrameDelay = 0.2;
}  // namespace

engine::Vec2 level_1::dragPoint(ToolId id) const {
    const engine::Vec2 offset = layoutOf(id).dragOffset;
    return location + ds.point(offset.x, offset.y);
}

bool level_1::covers(ToolId id, engine::Vec2 target) const {
    return tool(id).pair.arrivedAt(targetSquare(target.x, target.y));
}

engine::Vec2 level_1::working(ToolId id) const {
    // A row without a working position, such as the scanner's, yields a default Vec2 here, so call
    // this for tools that have one.
    const engine::Vec2 at = layoutOf(id).working.value_or(engine::Vec2{});
    return ds.point(at.x, at.y);
}

engine::Vec2 level_1::inUseHome(ToolId id) const {
    const engine::Vec2 at = layoutOf(id).layout.inUseStart;
    return ds.point(at.x, at.y);
}

void level_1::putHome(ToolId id) {
    ToolPair& pair = tool(id).pair;
    pair.icon->setPosition(pair.home);
    pair.inUse->setPosition(inUseHome(id));
}

void level_1::runRubAnimation() {
    // At 0.2 s a picture the fourth appears after 0.6 s, the moment rubGel starts its sparkle.
    gelBlob->runAction(engine::animate(
        {{"Tube_Cream_1.png", "Tube_Cream_2.png", "Tube_Cream_3.png", "Tube_Cream_4.png"}, kRubFrameDelay, false}));
}

void level_1::showGelOnBellyAfterRebuild() {
    gelBlob->setVisible(true);
    gelBlob->setScale(kGelAfterRebuildScale * ds.sx, kGelAfterRebuildScale * ds.sy);
}

void level_1::hideGel() {
    // Hidden and scaled to 0, so code that shows the gel again must set its scale as well as its
    // visibility.
    gelBlob->setVisible(false);
    gelBlob->setScale(0);
    gelStill->setVisible(false);
    gelStill->setScale(0);
}

}  // namespace game
