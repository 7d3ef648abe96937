#include "game/characters/mom_character.h"

#include "engine/actions.h"
#include "game/characters/mom_parts.h"
#include "game/shared/game_state.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/screen_factory.h"

namespace game {

std::unique_ptr<mom_character> mom_character::create() { return createScreen<mom_character>(); }

bool mom_character::init() {
    isNormalExpression = true;
    eyeFollowFactor = 0.006f;
    setTouchEnabled(true);

    const DesignSpace ds = DesignSpace::read();
    restScaleX = ds.sx;
    restScaleY = ds.sy;

    auto rig = std::make_unique<engine::Layer>();
    rig->setAnchorPoint({0, 0});
    rigLayer = addChild(std::move(rig), 1);

    // The anchor is only the pivot: breathing swells each group from the bottom centre.
    bodyLayer = rigLayer->addChild(std::make_unique<engine::Layer>(), 0);
    bodyLayerRest = bodyLayer->position();
    bodyLayer->setAnchorPoint({0.5f, 0});
    headLayer = rigLayer->addChild(std::make_unique<engine::Layer>(), 0);
    headLayerRest = headLayer->position();
    headLayer->setAnchorPoint({0.5f, 0});
    featuresLayer = rigLayer->addChild(std::make_unique<engine::Layer>(), 0);
    featuresLayerRest = featuresLayer->position();
    featuresLayer->setAnchorPoint({0.5f, 0});

    if (const MomPictures* pictures = momPictures(gameState.lady)) buildParts(*pictures);

    holdExpressionPictures();
    schedule<&mom_character::Character_Breathing>(3.0);
    return true;
}

// A breath lasts 5 s but is restarted every 3 s, so each exhale is cut after 1 s and the
// layers settle between about 2 and 3 points above rest.
void mom_character::Character_Breathing() {
    if (!isNormalExpression) return;
    const DesignSpace ds = DesignSpace::read();
    for (engine::Layer* layer : {bodyLayer, featuresLayer, headLayer}) {
        layer->stopAllActions();
        layer->runAction(engine::repeatForever(
            engine::sequence(engine::spawn(engine::moveTo(2.0, ds.point(0, 3)), engine::scaleTo(2.0, 1.01f)),
                             engine::spawn(engine::moveTo(3.0, ds.point(0, 0)), engine::scaleTo(3.0, 1.0f)))));
    }
}

}  // namespace game
