/*
 * Builds the care phase's screen. init() reads the design space, rearms the prompt latches, starts
 * the music and the timed calls, then adds the background, the baby, the panel, the pointers and
 * the tool sprites in turn. Tool sprites exist from the start, and the touch handlers bring them
 * in by changing scale, visibility and position. The arrays filled here follow the order of the
 * tool, eye and spot tables, and the handlers index them the same way.
 */
#include <iterator>

#include "engine/actions.h"
#include "game/characters/baby_character.h"
#include "game/phases/care/care.h"
#include "game/phases/care/care_sounds.h"
#include "game/phases/frame/back_key.h"
#include "game/phases/frame/phase_entry.h"
#include "game/shared/game_state.h"
#include "game/shared/java_calls.h"
#include "game/toolkit/screen_factory.h"
#include "game/toolkit/services.h"
#include "game/toolkit/sprites.h"

namespace game {

using namespace care;

bool maternityphase4::init() {
    // Read before anything is placed: every helper below turns design coordinates into screen
    // positions and scales through ds.
    ds = DesignSpace::read();
    for (CareTool& t : tools) t.latch.rearm();
    enterPhaseScene(*this);
    setTouchEnabled(true);
    audio().playBackgroundMusic(kMusic, true);

    // The rig's node comes first so that the crying can be scheduled on it before its parts.
    baby = addChild(baby_character::create(BabyScene::care));
    scheduleOnce<&maternityphase4::title_s>(0.8);
    baby->schedule<&baby_character::cry>(4.0);

    addDesignPicture(*this, ds, kBackground, 0);
    progress = ProgressBar::add(*this);
    addBaby();
    addPanel();
    addHintPointers();
    addToolSprites();
    settings.build(*this);

    settings.applySoundState();
    runAction(engine::sequence(engine::delayTime(0.5), engine::callFunc([this] { titleSound2(); })));
    demoClass::KivPromotion_HideMoreButton();
    return true;
}

// Needs the node that init() has already attached; gameState.lady selects which variant is built.
void maternityphase4::addBaby() {
    baby->baby_set(*this);
    baby->buildVariant(gameState.lady);
}

void maternityphase4::addPanel() {
    addDesignPicture(*this, ds, kBottomStrip, 0);
    addDesignPicture(*this, ds, kPanel, 0);
    for (Tool t : kAllTools) {
        ToolPair& pair = tools[indexOf(t)].pair;
        pair.icon = addDesignPicture(*this, ds, rowOf(t).iconFile, rowOf(t).home, 0);
        pair.icon->setOpacity(kAvailable);
        // Taken from the placed sprite, so home is a position on this layer and not the design
        // coordinate held in the table.
        pair.home = pair.icon->position();
    }
}

void maternityphase4::addHintPointers() {
    leftEyeHand = HintHand::looping(*this, kEyeHands[0].first, kEyeHands[0].second, 50);
    rightEyeHand = HintHand::looping(*this, kEyeHands[1].first, kEyeHands[1].second, 50);
    noseHand = HintHand::looping(*this, kNoseHand.first, kNoseHand.second, 50);
    const float u = ds.uniform();
    for (std::size_t k = 0; k < rings.size(); ++k) {
        auto ring = engine::Sprite::create(kRingFile);
        ring->setPosition(ds.point(kRings[k].x, kRings[k].y));
        // The size before the first pulse. Each round then shrinks to 0.3 in 0.1 s and to 0.2 in
        // 0.5 s, times the uniform scale, so a round lasts 0.6 s and later ones swing only between
        // 0.2 and 0.3.
        ring->setScale(0.6f * u);
        // The pulse runs from now on even while hidden; pointAtSpot() only switches visibility for
        // the spot in turn.
        ring->setVisible(false);
        rings[k] = addChild(std::move(ring), 50);
        rings[k]->runAction(
            engine::repeatForever(engine::sequence(engine::scaleTo(0.1, 0.3f * u), engine::scaleTo(0.5, 0.2f * u))));
    }
    headHand = HintHand::looping(*this, kHeadHand.first, kHeadHand.second, 50);
}

// Scale 0 keeps a sprite present but undrawn, and its box empty, until a handler sizes it.
void maternityphase4::addToolSprites() {
    const auto unsized = [this](const char* file, engine::Vec2 at, int z) {
        engine::Sprite* sprite = addDesignPicture(*this, ds, file, at, z);
        sprite->setScale(0);
        return sprite;
    };
    const auto addInUse = [&](Tool t) {
        ToolPair& pair = tools[indexOf(t)].pair;
        // Placed at the same table point that toStart() uses, so a tool's first appearance and its
        // return after a release agree.
        pair.inUse = unsized(rowOf(t).inUseFile, rowOf(t).inUseStart, kInUseZ);
        pair.idleZ = kInUseZ;
    };

    addInUse(Tool::Dropper);
    for (std::size_t eye = 0; eye < drops.size(); ++eye) drops[eye] = unsized(kDropFile, kEyes[eye].dropAt, 0);
    // Shares the dropper icon's home and is given a size only while the dropper is the picked
    // tool; picking any other tool sets it back to 0.
    dropperHolder = unsized(kDropperHolderFile, rowOf(Tool::Dropper).home, 0);
    addInUse(Tool::Tissue);
    addInUse(Tool::Tube);
    for (std::size_t n = 0; n < std::size(kSpots); ++n) tubeAtSpot[n] = unsized(kTubeAtSpotFile, kSpots[n].tubeAt, 0);
    for (std::size_t n = 0; n < std::size(kSpots); ++n) creamAtSpot[n] = unsized(kCreamFile, kSpots[n].creamAt, 0);
    // Index n belongs to the spot that giveCream() counts as n + 1: a touch on creamTargets[2]
    // sets cream_stage to 3.
    for (std::size_t n = 0; n < std::size(kSpots); ++n) {
        creamTargets[n] = unsized(kHitAreaFile, kSpots[n].hitAreaAt, 0);
        creamTargets[n]->setRotation(kHitAreaRotation);
        creamTargets[n]->setVisible(false);
    }
    addInUse(Tool::Thermometer);
    thermometerOnHead = unsized(rowOf(Tool::Thermometer).inUseFile, kThermometerOnHead, 5);
    thermometerOnHead->setVisible(false);
    addInUse(Tool::IceBag);
    iceBagOnHead = unsized(rowOf(Tool::IceBag).inUseFile, kIceBagOnHead, 5);
    for (std::size_t eye = 0; eye < eyeTargets.size(); ++eye) {
        eyeTargets[eye] = unsized(kHitAreaFile, kEyes[eye].hitAreaAt, 0);
        // Opacity 1 of 255 keeps the target practically unseen even once it has a size; it serves
        // only as the box that giveDrop() tests. Index 0 is the left eye, 1 the right.
        eyeTargets[eye]->setOpacity(1);
    }
}

}  // namespace game
